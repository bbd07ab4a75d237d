// Tells deferred work whether its owner still exists. Tokens may be copied on any thread, but the answer
// only holds on the thread that destroys the owner.
#pragma once

#include <memory>
#include <utility>

namespace base {

class LifetimeToken {
public:
    // Never alive.
    LifetimeToken() = default;

    // For work that belongs to the process and not to an object.
    static LifetimeToken Forever() {
        LifetimeToken token;
        token.m_forever = true;
        return token;
    }

    bool Alive() const { return m_forever || !m_owner.expired(); }

    // Wraps a callback so that it does nothing once the owner is gone.
    template <class Callback>
    auto Guard(Callback callback) const {
        return [token = *this, callback = std::move(callback)](auto&&... arguments) mutable {
            if (token.Alive())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    friend class Lifetime;
    explicit LifetimeToken(std::weak_ptr<void> owner) : m_owner(std::move(owner)) {}

    std::weak_ptr<void> m_owner;
    bool m_forever = false;
};

// A member of the owner.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    LifetimeToken Token() const { return LifetimeToken(m_alive); }

    // Ends every token, present and future: the owner is closed, though not yet destroyed.
    void End() { m_alive.reset(); }

    // Ends the tokens handed out so far and starts afresh.
    void Renew() { m_alive = std::make_shared<char>(); }

private:
    std::shared_ptr<char> m_alive = std::make_shared<char>();
};

} // namespace base
