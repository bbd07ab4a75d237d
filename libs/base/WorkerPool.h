// The workers and the queue behind CThreadPool and SDKThreadPool. Any thread, but a task must not stop its own pool.
#pragma once

#include "base/Guarded.h"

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

    explicit WorkerPool(std::string name) : m_name(std::move(name)) {}
    ~WorkerPool() { stop(); }

    // A pool that was never started starts one worker. False when the task was not queued.
    bool Add(Entry entry, bool onlyWhenIdle);

private:
    struct State {
        std::deque<Entry> pending;
        std::set<int64_t> busyKeys;
        std::vector<std::jthread> workers;
        int limit = 0;
        int waiting = 0;
        int running = 0;
        bool stopped = false;
    };

    void StartWorkerIfNeeded(State& state);
    std::optional<Entry> WaitForTask(const std::stop_token& stop);
    void Work(const std::stop_token& stop);

    const std::string m_name;
    Guarded<State> m_state;
    std::condition_variable_any m_changed;
};

} // namespace base
