// What the notice centre tells the main window. UI thread.
#pragma once

class NoticeViewObserver {
public:
    virtual ~NoticeViewObserver() = default;

    // The number of unread entries may have changed.
    virtual void UpdateUnreadBadge() = 0;
    // The notices have loaded, or failed to for the first time; those that pop up may do so, if the pop-ups after
    // the login have come so far.
    virtual void ContinueAfterAdvert(bool afterLogin) = 0;
};
