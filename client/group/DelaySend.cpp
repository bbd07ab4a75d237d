#include "group/DelaySend.h"

#include "base/Log.h"
#include "base/Threads.h"

#include <algorithm>
#include <random>

namespace {

int SystemRandom(int most) {
    static std::random_device source;
    return static_cast<int>(source() % (static_cast<unsigned>(most) + 1));
}

// A device that misses one keeps a key or a finger down. One whose press was dropped is lifted without having been
// held, which the device ignores.
bool Releases(const group::Command& command) {
    constexpr int kKeyUp = 2;
    if (const auto* touch = std::get_if<group::Touch>(&command))
        return touch->action == wire::TouchAction::Up;
    const auto* key = std::get_if<group::Key>(&command);
    return key && key->action == kKeyUp;
}

} // namespace

DelaySend::DelaySend(ReplayTarget& target, Clock clock, Random random)
    : m_target(target), m_clock(std::move(clock)), m_random(random ? std::move(random) : SystemRandom) {}

void DelaySend::AddSyncPad(int padId) {
    if (m_devices.Lock()->contains(padId))
        return;
    const std::chrono::seconds most = *m_maxDelay.Lock();
    const std::chrono::seconds delay(most.count() > 0 ? m_random(static_cast<int>(most.count())) : 0);
    m_devices.Lock()->try_emplace(padId, Device{.delay = delay});
}

void DelaySend::RemoveSyncPad(int padId) {
    m_devices.Lock()->erase(padId);
}

void DelaySend::OnNewPackage(const std::shared_ptr<const group::Command>& command) {
    const auto now = m_clock();
    // Named, so that it is held through the loop: a lock taken in the loop's range would end before it.
    const auto devices = m_devices.Lock();
    for (auto& [padId, device] : *devices) {
        if (device.waiting.size() < kMostWaiting || Releases(*command))
            device.waiting.push_back({now + device.delay, command});
        else if (!std::exchange(device.overflowed, true))
            TS_LOG_WARNING("%d waits for too many commands; it gets only releases until it catches up\n", padId);
    }
}

bool DelaySend::IsEmpty() const {
    const auto devices = m_devices.Lock();
    return std::all_of(devices->begin(), devices->end(),
                       [](const auto& entry) { return entry.second.waiting.empty(); });
}

void DelaySend::Start() {
    if (IsStarted())
        return;
    m_timer = base::StartThread("group replay", [this](const std::stop_token& stop) {
        while (base::SleepFor(stop, kTick))
            Tick();
        TS_LOG_INFO("TimerTickThread exit.\n");
    });
}

void DelaySend::Stop() {
    if (m_timer.joinable()) {
        m_timer.request_stop();
        m_timer.join();
    }
    m_timer = {};
    m_devices.Lock()->clear();
    *m_maxDelay.Lock() = std::chrono::seconds(0);
    m_gathered = {};
    m_ticks = 0;
}

void DelaySend::Tick() {
    std::vector<std::pair<int, std::shared_ptr<const group::Command>>> due;
    const auto now = m_clock();
    {
        const auto devices = m_devices.Lock();
        for (auto& [padId, device] : *devices) {
            for (; !device.waiting.empty() && device.waiting.front().due <= now; device.waiting.pop_front())
                due.emplace_back(padId, std::move(device.waiting.front().command));
        }
    }
    // Outside the lock, so that recording never waits for a send.
    for (const auto& [padId, command] : due) {
        if (std::holds_alternative<group::Reboot>(*command))
            m_gathered.reboots.insert(padId);
        else if (std::holds_alternative<group::Reset>(*command))
            m_gathered.resets.insert(padId);
        else
            m_target.Replay(padId, *command);
    }
    if (++m_ticks >= kTicksPerFlush) {
        m_ticks = 0;
        Flush();
    }
}

void DelaySend::Flush() {
    const Gathered gathered = std::exchange(m_gathered, {});
    if (!gathered.reboots.empty())
        m_target.RebootPads({gathered.reboots.begin(), gathered.reboots.end()});
    if (!gathered.resets.empty())
        m_target.ResetPads({gathered.resets.begin(), gathered.resets.end()});
}
