// The two faces between the upload windows and an upload engine. An engine calls its observer from its own threads:
// the observer answers the questions from its own data, without calling the engine back.
#pragma once

#include "transfer/engine/UploadTask.h"

#include <windows.h>

#include <string>

class BaseThread;

// What an engine tells the window that shows its uploads.
class FileHandleObserver {
public:
    virtual ~FileHandleObserver() = default;

    // True: the task must wait instead of starting now. Any thread.
    virtual bool IsUploadLimitReached(int taskId) = 0;
    // Receives the upload messages (shell/WindowMessages.h). Any thread.
    virtual HWND GetNotifyWindow() = 0;
    // Most workers that the engine may run. Any thread.
    virtual int GetMaxUploadCount() { return kDefaultMaxUploads; }
    // A new task's row.
    virtual void AddFileData(int /*taskId*/, const std::string& /*fileName*/, int64_t /*size*/, bool /*sync*/) {}
    // The service's upload id of a task is known. Engine threads.
    virtual void SetTaskUploadId(int /*taskId*/, int /*uploadId*/) {}
    // The task's MD5 is known; `started` tells whether it runs now or waits. Engine threads.
    virtual void UpdateFileMd5(int /*taskId*/, const std::string& /*md5*/, bool /*started*/) {}
    // A stopped task went back into the queue. Engine threads.
    virtual void SetTaskWaiting(int /*taskId*/, bool /*waiting*/) {}

    static constexpr int kDefaultMaxUploads = 5;
};

// What windows and workers ask of an engine (spelt as the service's other clients know it). Any thread.
class FileHandleMangerObserver {
public:
    virtual ~FileHandleMangerObserver() = default;

    virtual void SetObserver(FileHandleObserver* observer) = 0;
    // Takes a prepared task into the upload queue; with `resume`, starts it. -1 gives the task back to nobody: it is
    // freed.
    virtual int AddTask(TaskPtr task, bool resume) = 0;
    // For a worker: the next task to send, or null.
    virtual TaskPtr TakeNextTask() = 0;
    // For a worker's last look before it ends: without a task the worker is stopped, under the lock that a new task
    // is queued under, so that a start for that task finds it stopped and runs it again.
    virtual TaskPtr TakeNextTaskOrStop(BaseThread& worker) = 0;
    virtual int StartTask(int taskId, bool now) = 0;
    virtual int StopTask(int taskId) = 0;
    virtual int ResumeTask(int taskId) = 0;
    virtual void RunAllThreads(bool run) = 0;
    virtual int DeleteTask(int taskId) = 0;
    virtual bool IsCloudDiskEngine() const = 0;
    // A worker learnt the service's upload id, before the parts are sent.
    virtual void OnUploadIdKnown(int uploadId, int taskId) = 0;
    // A worker learnt the upload server and the service's upload id of a task.
    virtual void OnUploadServerKnown(int taskId, const std::string& /*server*/, int uploadId) {
        OnUploadIdKnown(uploadId, taskId);
    }
    // Keeps the task's state where it outlives the run, when the engine does so. 0, or -1 when it could not.
    virtual int SaveTaskRecord(const UploadTask& /*task*/) { return 0; }
    virtual FileHandleObserver* Observer() const = 0;

    // A task id that is neither 0 nor in use in this run. Never sleeps.
    static int NewTaskId();
};
