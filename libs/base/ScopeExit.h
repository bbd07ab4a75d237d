// Runs an action when its scope is left, by whichever way.
#pragma once

#include <utility>

namespace base {

template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : m_action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

    ~ScopeExit() { m_action(); }

private:
    Action m_action;
};

} // namespace base
