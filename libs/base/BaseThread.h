// A named worker that can be stopped and started again. Start and Join belong to its owner's thread.
#pragma once

#include "base/Guarded.h"

#include <stop_token>
#include <string>
#include <thread>

// A derived class calls Join in its destructor, since the body uses the derived members.
class BaseThread {
public:
    explicit BaseThread(std::string name) : m_name(std::move(name)) {}
    virtual ~BaseThread();

    // Does nothing while the body runs unstopped. A stopped run is joined first, so two never overlap.
    void Start();

    // Asks the body to end, and returns at once. Any thread.
    void Stop();

    // Stops the body and waits for its end.
    void Join();

    // Started, not stopped and not yet returned. Any thread.
    bool IsRunning() const;

protected:
    virtual void DoRun(std::stop_token stop) = 0;

private:
    const std::string m_name;
    // The present run's; it is also requested when the body returns.
    base::Guarded<std::stop_source> m_stop{std::stop_source(std::nostopstate)};
    std::jthread m_thread;
};
