#include "base/WorkerPool.h"

#include "base/Log.h"
#include "base/Threads.h"

#include <algorithm>
#include <iterator>

namespace base {
namespace {

// Far above any honest backlog; it keeps a stuck pool from eating the memory.
constexpr size_t kMaxPending = 20000;

} // namespace

bool WorkerPool::init(int threadCount) {
    auto state = m_state.Lock();
    if (state->limit > 0 && !state->stopped)
        return false;
    state->stopped = false;
    state->limit = std::max(threadCount, 1);
    return true;
}

void WorkerPool::stop() {
    RequestStop();
    std::vector<std::jthread> workers;
    {
        auto state = m_state.Lock();
        workers.swap(state->workers);
        std::ranges::move(state->ended, std::back_inserter(workers));
        state->ended.clear();
    }
}

void WorkerPool::RequestStop() {
    std::vector<std::stop_source> workers;
    {
        auto state = m_state.Lock();
        state->stopped = true;
        state->limit = 0;
        for (std::jthread& worker : state->workers)
            workers.push_back(worker.get_stop_source());
    }
    for (std::stop_source& worker : workers)
        worker.request_stop();
    ClearTasks();
}

void WorkerPool::ClearTasks() {
    // Destroyed outside the lock: what a task holds may use the pool as it goes.
    std::deque<Entry> dropped;
    dropped.swap(m_state.Lock()->pending);
}

bool WorkerPool::IsEmpty() const {
    const auto state = m_state.Lock();
    return state->pending.empty() && state->running == 0;
}

bool WorkerPool::Add(Entry entry, bool onlyWhenIdle) {
    Task replaced;
    auto state = m_state.Lock();
    if (state->stopped)
        return false;
    if (state->limit == 0)
        state->limit = 1;
    if (onlyWhenIdle && std::ssize(state->pending) >= state->limit)
        return false;

    if (!entry.purpose.empty()) {
        const auto twin = std::ranges::find_if(state->pending, [&](const Entry& pending) {
            return pending.key == entry.key && pending.purpose == entry.purpose;
        });
        if (twin != state->pending.end()) {
            replaced = std::move(twin->task);
            state->pending.erase(twin);
        }
    }
    if (state->pending.size() >= kMaxPending) {
        TS_LOG_ERROR("the queue of %s is full", m_name.c_str());
        return false;
    }
    state->pending.push_back(std::move(entry));
    StartWorkerIfNeeded(*state);
    m_changed.notify_one();
    return true;
}

void WorkerPool::StartWorkerIfNeeded(State& state) {
    if (std::ssize(state.pending) > state.waiting && std::ssize(state.workers) < state.limit)
        state.workers.push_back(StartThread(m_name, [this](const std::stop_token& stop) { Work(stop); }));
}

std::optional<WorkerPool::Entry> WorkerPool::WaitForTask(const std::stop_token& stop) {
    // Joined once the lock is released.
    std::vector<std::jthread> earlier;
    auto state = m_state.Lock();
    auto next = state->pending.end();
    ++state->waiting;
    // A task whose key is busy is left to the worker that runs the key, which looks again when it is done; so a worker
    // may end while such tasks wait.
    const bool found = m_changed.wait_for(state.Lock(), stop, m_idleEnd, [&] {
        next = std::ranges::find_if(
            state->pending, [&](const Entry& entry) { return !entry.key || !state->busyKeys.contains(*entry.key); });
        return next != state->pending.end();
    });
    --state->waiting;
    if (stop.stop_requested())
        return std::nullopt;
    if (!found) {
        Retire(*state, earlier);
        return std::nullopt;
    }

    Entry entry = std::move(*next);
    state->pending.erase(next);
    if (entry.key)
        state->busyKeys.insert(*entry.key);
    ++state->running;
    return entry;
}

void WorkerPool::Retire(State& state, std::vector<std::jthread>& earlier) {
    const auto self = std::ranges::find_if(
        state.workers, [](const std::jthread& worker) { return worker.get_id() == std::this_thread::get_id(); });
    // Not there when stop has taken the workers: it joins this one with them.
    if (self == state.workers.end())
        return;
    earlier.swap(state.ended);
    state.ended.push_back(std::move(*self));
    state.workers.erase(self);
}

void WorkerPool::Work(const std::stop_token& stop) {
    while (std::optional<Entry> entry = WaitForTask(stop)) {
        RunTask(std::exchange(entry->task, nullptr));

        auto state = m_state.Lock();
        --state->running;
        if (entry->key) {
            state->busyKeys.erase(*entry->key);
            m_changed.notify_one();
        }
    }
}

} // namespace base
