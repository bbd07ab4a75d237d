#include "base/BaseThread.h"

#include "base/Threads.h"

BaseThread::~BaseThread() {
    Join();
}

void BaseThread::Start() {
    std::unique_lock lock(m_mutex);
    while (m_alive) {
        if (!m_stop.stop_requested())
            return;
        if (m_joins == 0) {
            m_stop = std::stop_source();
            m_changed.notify_all(); // for other starts that wait: the run now goes on
            return;
        }
        if (OnThread())
            return; // being joined: the body ends
        m_changed.wait(lock);
    }
    // The loop has ended; its thread only returns, and holds nobody.
    if (m_thread.joinable())
        m_thread.join();
    // The state changes only once the thread exists; the body takes the lock only after this start has let it go.
    std::stop_source run;
    m_thread = base::StartThread(m_name, [this, run](const std::stop_token&) { Run(run); });
    m_stop = run;
    m_alive = true;
    ++m_threads;
    m_changed.notify_all();
}

void BaseThread::Run(std::stop_source run) {
    for (;;) {
        base::RunTask([&] { DoRun(run.get_token()); });
        run.request_stop();
        const std::lock_guard lock(m_mutex);
        if (m_stop == run) {
            m_alive = false;
            m_changed.notify_all();
            return;
        }
        run = m_stop; // started again while the body was ending
    }
}

void BaseThread::Stop() {
    std::stop_source run;
    {
        const std::lock_guard lock(m_mutex);
        run = m_stop;
    }
    // Outside the lock: the stop's callbacks run here, and may wait for whoever starts or stops this thread.
    run.request_stop();
}

void BaseThread::Join() {
    std::stop_source run;
    uint64_t thread = 0;
    {
        const std::lock_guard lock(m_mutex);
        run = m_stop;
        thread = m_threads;
        ++m_joins;
    }
    run.request_stop();
    std::unique_lock lock(m_mutex);
    if (!OnThread()) {
        m_changed.wait(lock, [&] { return !m_alive || m_threads != thread; });
        if (m_threads == thread && m_thread.joinable())
            m_thread.join();
    }
    if (--m_joins == 0)
        m_changed.notify_all(); // a start that waited for the joins may now revive the run
}

bool BaseThread::IsRunning() const {
    const std::lock_guard lock(m_mutex);
    return m_stop.stop_possible() && !m_stop.stop_requested();
}
