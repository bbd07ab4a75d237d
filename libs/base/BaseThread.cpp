#include "base/BaseThread.h"

#include "base/Threads.h"

BaseThread::~BaseThread() {
    Join();
}

void BaseThread::Start() {
    if (IsRunning())
        return;
    Join();

    std::stop_source run;
    m_stop.Exchange(run);
    m_thread = base::StartThread(m_name, [this, run](const std::stop_token&) mutable {
        base::RunTask([&] { DoRun(run.get_token()); });
        run.request_stop();
    });
}

void BaseThread::Stop() {
    m_stop.Snapshot().request_stop();
}

void BaseThread::Join() {
    Stop();
    if (m_thread.joinable())
        m_thread.join();
}

bool BaseThread::IsRunning() const {
    const std::stop_source run = m_stop.Snapshot();
    return run.stop_possible() && !run.stop_requested();
}
