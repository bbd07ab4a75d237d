/*
 * Looks for a control on a second thread and keeps the first match that passes the test. Watch
 * writes the find under the mutex and ends, so what Wait and Seen then hand out no longer changes.
 * The thread is the last member: it starts once the others are built, and is stopped and joined
 * before they are destroyed.
 */
#include "driver/Sighting.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace driver {
namespace {

// Between two looks: a tip stands for two seconds, and a look at nothing but the windows in scope is cheap.
constexpr auto kLookInterval = std::chrono::milliseconds(15);

} // namespace

Sighting::Sighting(const Driver& scope, Target target)
    : Sighting(scope, std::move(target), "shown", [](const Control&) { return true; }) {}

Sighting::Sighting(const Driver& scope, Target target, std::string toBe, std::function<bool(const Control&)> holds)
    : m_scope(scope.Apart()),
      m_target(std::move(target)),
      m_toBe(std::move(toBe)),
      m_holds(std::move(holds)),
      m_watcher([this](const std::stop_token& stop) { Watch(stop); }) {}

Sighting::~Sighting() = default;

void Sighting::Watch(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        // Done without the lock, so that a slow look does not hold up Seen.
        const auto matches = m_target.Matches(m_scope.Windows());
        if (const auto held = std::ranges::find_if(matches, m_holds); held != matches.end()) {
            std::scoped_lock lock(m_mutex);
            m_found = *held;
            m_seen.notify_all();
            return;
        }
        std::unique_lock lock(m_mutex);
        // The condition is never true, so this sleeps for the interval, but a stop request cuts it
        // short.
        m_seen.wait_for(lock, stop, kLookInterval, [] { return false; });
    }
}

Control Sighting::Wait() const {
    std::unique_lock lock(m_mutex);
    // Returns at once when the control was seen before the call.
    if (!m_seen.wait_for(lock, m_scope.m_timeout, [this] { return m_found.has_value(); }))
        throw Failure("waited " + std::to_string(m_scope.m_timeout.count()) + " ms to see " + m_target.Description() +
                      " " + m_toBe + m_scope.m_scope + ", but it was not");
    return *m_found;
}

std::optional<Control> Sighting::Seen() const {
    std::scoped_lock lock(m_mutex);
    return m_found;
}

} // namespace driver
