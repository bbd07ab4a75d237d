// The workers and the queue behind CThreadPool and SDKThreadPool. Any thread, but a task must not stop its own pool.
#pragma once

#include "base/Guarded.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace base {

class WorkerPool {
public:
    using Task = std::function<void()>;

    // A worker that has found no task for this long ends; the next task that finds none waiting starts one again.
    static constexpr std::chrono::milliseconds kIdleEnd{10'000};

    // Lets up to `threadCount` workers run and returns true, unless the pool runs already. A worker is started when a
    // task finds none waiting, so that an idle pool costs no thread. A stopped pool may be started again.
    bool init(int threadCount);

    // Drops the pending tasks and joins the workers. Tasks are refused until the next init.
    void stop();
    // The same without the join, which a later stop does: the workers end after their present task.
    void RequestStop();

    void ClearTasks();

    // No task is pending or running.
    bool IsEmpty() const;

protected:
    struct Entry {
        Task task;
        // Tasks of one key run one at a time, in order.
        std::optional<int64_t> key;
        std::string purpose;
    };

    WorkerPool(std::string name, std::chrono::milliseconds idleEnd) : m_name(std::move(name)), m_idleEnd(idleEnd) {}
    ~WorkerPool() { stop(); }

    // A pool that was never started starts one worker. False when the task was not queued.
    bool Add(Entry entry, bool onlyWhenIdle);

private:
    struct State {
        std::deque<Entry> pending;
        std::set<int64_t> busyKeys;
        std::vector<std::jthread> workers;
        // Workers that ended for want of work. The next one to end joins them, and stop joins the last.
        std::vector<std::jthread> ended;
        int limit = 0;
        int waiting = 0;
        int running = 0;
        bool stopped = false;
    };

    void StartWorkerIfNeeded(State& state);
    std::optional<Entry> WaitForTask(const std::stop_token& stop);
    // Moves the calling worker's thread to the ended ones, and hands over those that ended before it.
    static void Retire(State& state, std::vector<std::jthread>& earlier);
    void Work(const std::stop_token& stop);

    const std::string m_name;
    const std::chrono::milliseconds m_idleEnd;
    Guarded<State> m_state;
    std::condition_variable_any m_changed;
};

} // namespace base
