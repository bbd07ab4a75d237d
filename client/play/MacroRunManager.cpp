/*
 * Keeps the registered macros by name, and the ids of the devices they occupy. StopMacro takes a
 * runner out of the map at once and leaves the rest to a thread in EndRunner, which frees the
 * devices only when the macro has stopped. So IsIdle may already be true while IsRunning still
 * holds for a device.
 */
#include "play/MacroRunManager.h"

#include <algorithm>

MacroRunManager::~MacroRunManager() {
    Stop();
}

bool MacroRunManager::Register(const std::string& name, std::unique_ptr<MacroRunner> runner) {
    const std::vector<int> items = runner->Items();
    const auto state = m_state.Lock();
    if (name.empty() || !state->runners.try_emplace(name, std::move(runner)).second)
        return false;
    // A device is listed once for each macro on it, and EndRunner removes one entry for each item,
    // so the other macros still count.
    state->running.insert(state->running.end(), items.begin(), items.end());
    return true;
}

bool MacroRunManager::IsIdle() const {
    return m_state.Lock()->runners.empty();
}

bool MacroRunManager::IsRunning(int padId) const {
    const auto state = m_state.Lock();
    return std::ranges::find(state->running, padId) != state->running.end();
}

void MacroRunManager::StopMacro(const std::string& name) {
    if (name.empty())
        return;
    std::unique_ptr<MacroRunner> runner;
    {
        const auto state = m_state.Lock();
        const auto found = state->runners.find(name);
        if (found == state->runners.end())
            return;
        runner = std::move(found->second);
        state->runners.erase(found);
    }
    if (runner) {
        m_stopping.Lock()->emplace_back(
            [this, runner = std::move(runner)]() mutable { EndRunner(std::move(runner), m_state); });
    }
}

void MacroRunManager::EndRunner(std::unique_ptr<MacroRunner> runner, base::Guarded<State>& state) {
    // Called before the lock is taken, since it may last long and IsRunning needs that lock.
    runner->Stop();
    const std::vector<int> items = runner->Items();
    const auto locked = state.Lock();
    for (const int item : items) {
        if (const auto found = std::ranges::find(locked->running, item); found != locked->running.end())
            locked->running.erase(found);
    }
}

void MacroRunManager::Stop() {
    // Moved out under the lock but joined after it is released, by the clear below. Macros that
    // are still registered are not stopped here.
    std::vector<std::jthread> stopping = std::move(*m_stopping.Lock());
    stopping.clear();
}
