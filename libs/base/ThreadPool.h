// The two kinds of worker pool. Each has one shared instance, and a manager may own another. Any thread.
#pragma once

#include "base/Singleton.h"
#include "base/WorkerPool.h"

// First in, first out.
class CThreadPool : public base::WorkerPool, public vokt::singleton<CThreadPool> {
public:
    explicit CThreadPool(std::string name = "pool", std::chrono::milliseconds idleEnd = kIdleEnd)
        : WorkerPool(std::move(name), idleEnd) {}

    // With `onlyWhenIdle` the task is queued only while fewer tasks wait than the pool has workers.
    bool add_task(Task task, bool onlyWhenIdle = false, bool dropPending = false) {
        if (dropPending)
            ClearTasks();
        return Add({.task = std::move(task)}, onlyWhenIdle);
    }
};

// For work per device: the tasks of one key never run at once, and keep their order.
class SDKThreadPool : public base::WorkerPool, public vokt::singleton<SDKThreadPool> {
public:
    explicit SDKThreadPool(std::string name = "sdk_pool", std::chrono::milliseconds idleEnd = kIdleEnd)
        : WorkerPool(std::move(name), idleEnd) {}

    bool add_task(int64_t key, Task task) { return add_task(key, {}, std::move(task)); }

    // A pending task of the same key and purpose is dropped, and this one goes to the back.
    bool add_task(int64_t key, std::string purpose, Task task) {
        return Add({std::move(task), key, std::move(purpose)}, false);
    }
};
