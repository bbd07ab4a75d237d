// A named worker that can be stopped and started again, from any thread.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

// A derived class calls Join in its destructor, since the body uses the derived members.
class BaseThread {
public:
    explicit BaseThread(std::string name) : m_name(std::move(name)) {}
    virtual ~BaseThread();

    // Does nothing while the body runs unstopped. Two bodies never overlap: a start that finds a stopped body still
    // ending returns at once, and the same thread runs the body again once it ends. Never waits, except for a Join
    // under way on another thread, after which it starts a new thread.
    void Start();

    // Asks the body to end, and returns at once.
    void Stop();

    // Stops the body and waits for its end. Called by the body itself, it only stops.
    void Join();

    // Started, not stopped and not yet returned.
    bool IsRunning() const;

protected:
    virtual void DoRun(std::stop_token stop) = 0;

private:
    // The thread's loop: the body once for each start that it is given.
    void Run(std::stop_source run);
    bool OnThread() const { return m_thread.get_id() == std::this_thread::get_id(); }

    const std::string m_name;
    mutable std::mutex m_mutex;
    // Told whenever a run ends, starts or goes on, or the last join ends.
    std::condition_variable m_changed;
    // The present run's; also requested when its body returns. A start replaces a stopped one.
    std::stop_source m_stop{std::nostopstate};
    // The thread's loop has not ended.
    bool m_alive = false;
    // Joins under way, which a start does not revive the thread for.
    int m_joins = 0;
    // Counts the threads started, so that a join never waits for one started after it.
    uint64_t m_threads = 0;
    std::jthread m_thread;
};
