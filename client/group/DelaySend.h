// Replays the recorded commands of a group to each following device after that device's own delay, from a timer
// thread. Restarts and resets that come due are gathered and asked of the service once a second, in one request of
// each kind. Any thread; the target is called on the timer thread only.
#pragma once

#include "base/Guarded.h"
#include "group/GroupCommand.h"

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <thread>

class ReplayTarget {
public:
    virtual ~ReplayTarget() = default;

    // Must not wait for the network, nor call back into the replay.
    virtual void Replay(int padId, const group::Command& command) = 0;
    virtual void RebootPads(const std::vector<int>& padIds) = 0;
    virtual void ResetPads(const std::vector<int>& padIds) = 0;
};

class DelaySend {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // Gives a number from 0 to the one given.
    using Random = std::function<int(int most)>;

    static constexpr std::chrono::milliseconds kTick{10};
    static constexpr int kTicksPerFlush = 100;
    // Of one device: about an hour of steady input. Later commands are dropped for that device, but for the releases
    // of keys and touches, which are few: each follows a press.
    static constexpr size_t kMostWaiting = 100000;

    explicit DelaySend(ReplayTarget& target, Clock clock = std::chrono::steady_clock::now, Random random = {});
    ~DelaySend() { Stop(); }
    DelaySend(const DelaySend&) = delete;
    DelaySend& operator=(const DelaySend&) = delete;

    // For the devices added after it.
    void SetMaxDelay(std::chrono::seconds delay) { *m_maxDelay.Lock() = delay; }
    // A device takes part from the next command on; one that does already keeps its delay.
    void AddSyncPad(int padId);
    // Its waiting commands are dropped.
    void RemoveSyncPad(int padId);
    void OnNewPackage(const std::shared_ptr<const group::Command>& command);
    // True when no device has a command waiting.
    bool IsEmpty() const;

    // Starts the timer thread, unless it runs.
    void Start();
    // Joins the timer thread and forgets every device, command, restart and reset. Not on the timer thread.
    void Stop();
    bool IsStarted() const { return m_timer.joinable(); }

    // One turn of the timer: sends what has come due, and on every hundredth turn asks for the gathered restarts
    // and resets.
    void Tick();

private:
    struct Waiting {
        std::chrono::steady_clock::time_point due;
        std::shared_ptr<const group::Command> command;
    };
    struct Device {
        std::chrono::seconds delay{};
        std::deque<Waiting> waiting;
        bool overflowed = false;
    };
    struct Gathered {
        std::set<int> reboots;
        std::set<int> resets;
    };

    void Flush();

    ReplayTarget& m_target;
    const Clock m_clock;
    const Random m_random;
    base::Guarded<std::chrono::seconds> m_maxDelay{std::chrono::seconds(0)};
    base::Guarded<std::map<int, Device>> m_devices;
    // Only the timer thread touches these.
    Gathered m_gathered;
    int m_ticks = 0;
    std::jthread m_timer;
};
