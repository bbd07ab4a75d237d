// The notices that pop up after a login, one page each, in a modal window over the main window. Each notice counts
// as read, here and on the service, once it has been shown; closing the window counts the rest as read too. Its modal
// loop alone disables the main window and gives it back, so that another box or the notice centre that holds it still
// does afterwards. UI thread.
#pragma once

#include "service/api/Notices.h"
#include "shell/WindowBaseUI.h"

class CPopupDialogUI final : public XBaseUI {
public:
    CPopupDialogUI(std::vector<SystemNoticeInfo> notices, HWND owner);

private:
    void InitWnd() override;
    void PlaceWnd() override;
    void ShowCurrent();
    void Step(int by);
    void MarkRead(SystemNoticeInfo& notice) const;
    void MarkAllRead();

    int m_index = 0;
    std::vector<SystemNoticeInfo> m_notices;
};
