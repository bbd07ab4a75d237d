// What the download manager knows of the list that shows its tasks, and how an engine asks whether the account may be
// left while transfers run. The engines show no boxes: the page passes a question that does.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

class DownloadListObserver {
public:
    virtual ~DownloadListObserver() = default;

    // True while the list runs as many downloads as it allows: a new task then waits. Any thread, with the manager's
    // lock held: the answer comes from the list's own data, without calling the manager.
    virtual bool IsDownloadLimitReached() = 0;
    // Receives WM_DOWNLOAD_ADDED for every task the manager takes on. Any thread.
    virtual HWND GetNotifyWindow() = 0;
    // A cloud file was deleted: its rows go, with their tasks. UI thread.
    virtual void RemoveFileRows(const std::string& md5) = 0;
    // A cloud file is being deleted: its running downloads stop. UI thread.
    virtual void PauseFileRows(const std::string& md5) = 0;
};

// Shows `text` in the exit-confirmation box; true when the user confirms leaving (and so aborting the transfers).
// UI thread.
using ExitQuestion = std::function<bool(const std::string& text)>;
