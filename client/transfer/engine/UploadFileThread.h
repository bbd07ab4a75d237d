// One worker of an upload engine: takes the engine's next task, sends it through the resumable upload and gives it
// back. The worker's own thread runs every step; StartFile, StopFile, SetNotifyWindow and CurrentTaskId come from the
// UI thread and the engine's thread.
#pragma once

#include "base/BaseThread.h"
#include "base/Guarded.h"
#include "base/HttpClient.h"
#include "service/HttpUploadRequest.h"
#include "transfer/engine/FileHandleObserver.h"
#include "transfer/engine/UploadProtocol.h"

#include <atomic>

class UploadFileThread final : public BaseThread {
public:
    UploadFileThread(FileHandleMangerObserver& engine, std::string name, HWND notifyWindow);
    ~UploadFileThread() override;

    // With `now`, a worker busy with another task ends that one's part, which then goes back stopped.
    int StartFile(int taskId, bool now);
    int StopFile(int taskId);
    void SetNotifyWindow(HWND window);
    // -1 while idle.
    int CurrentTaskId() const { return m_currentTaskId; }
    bool IsIdle() const { return !IsRunning() || m_currentTaskId < 0; }

private:
    struct PartsOutcome {
        bool finished = false;
        bool stopped = false;
        bool deleted = false;
    };

    void DoRun(std::stop_token stop) override;
    void Send(TaskPtr task, const std::stop_token& stop);
    // False when the task has gone back to the engine, or has been freed.
    bool CheckTaskAlive(TaskPtr& task);
    bool FindUploadServer(TaskPtr& task, const std::stop_token& stop);
    bool CheckUploadSpace(TaskPtr& task, const std::stop_token& stop);
    bool CheckInstantUpload(TaskPtr& task, const std::stop_token& stop);
    PartsOutcome UploadParts(UploadTask& task, const std::stop_token& stop);
    int UploadPart(UploadTask& task, int part, const std::stop_token& stop, bool& finished, bool& aborted);
    void FailTask(TaskPtr task, UploadStatus status);
    // A stop of the worker (a logout, an account switch, the end) is no failure: the task resumes at the next start.
    void HandBackStopped(TaskPtr task);
    // A step before the parts whose tries ran out, or whose worker was stopped.
    void GiveUpStep(TaskPtr task, const std::stop_token& stop);
    void NotifyFinished(const UploadTask& task);
    void Post(UINT message, WPARAM wParam, LPARAM lParam) const;
    void Report(const char* event, int taskId) const;

    FileHandleMangerObserver& m_engine;
    std::atomic<HWND> m_notifyWindow;
    std::atomic<int> m_currentTaskId{-1};
    int64_t m_sendLimit = 0;
    // The part being sent, so that a stop can end it.
    base::Guarded<HttpUploadRequest*> m_currentPart{nullptr};
    upload::UploadContext m_context;
    base::HttpClient m_http;
};
