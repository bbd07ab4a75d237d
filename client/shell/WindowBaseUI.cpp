#include "shell/WindowBaseUI.h"

#include "base/Faults.h"
#include "base/MessagePayload.h"
#include "base/ScopeExit.h"
#include "shell/MsgBoxes.h"
#include "shell/PageManage.h"
#include "shell/ResetPasswordHelper.h"
#include "shell/Updater.h"

namespace {

// Every request in flight brings the same demand, and the user is told once.
void EnforceUpdate(HWND window, const std::string& text) {
    static bool asking = false;
    if (std::exchange(asking, true))
        return;
    const base::ScopeExit asked([] { asking = false; });

    ShowMsgBox(window, text);
    if (StartUpdater())
        QuitProgram();
    else
        ShowUpdaterMissing(window);
}

} // namespace

WindowBaseUI::~WindowBaseUI() {
    base::DiscardPayloads(GetHWND());
    CPageManage::instance().RemovePopup(GetHWND());
}

void WindowBaseUI::ShowWaiting(bool show) {
    if (GetHWND() && (show || m_waiting))
        Waiting().ShowAnimation(show);
    // The fields type in child windows of their own, whose keys never come through HandleMessage.
    GetManager().HoldTyping(IsWaiting());
}

bool WindowBaseUI::IsWaiting() const {
    return m_waiting && m_waiting->Wanted();
}

void WindowBaseUI::MoveWaiting(const RECT& margins) {
    if (GetHWND())
        Waiting().SetMargins(margins);
}

widgets::CAnimationUI& WindowBaseUI::Waiting() {
    if (!m_waiting || m_waiting->GetParentWnd() != GetHWND()) {
        m_waiting = std::make_unique<widgets::CAnimationUI>(GetHWND());
        // The user can still move and close a window that waits.
        m_waiting->SetMargins({0, GetAttributes().caption.bottom, 0, 0});
    }
    return *m_waiting;
}

bool WindowBaseUI::TellPages(const std::function<void(UControlBase&)>& tell) {
    const base::LifetimeToken window = Token();
    // By index, since a page may add another.
    for (size_t i = 0; window.Alive() && i < m_pages.size(); ++i) {
        if (m_pages[i].token.Alive())
            tell(*m_pages[i].page);
    }
    return window.Alive();
}

void WindowBaseUI::Notify(const ui::TNotifyUI& notification) {
    TellPages([&](UControlBase& page) { page.Notify(notification); });
}

void WindowBaseUI::DeliverReply(OPERATION_DATA& record) {
    const base::LifetimeToken window = Token();
    if (record.code == result_code::kMustUpdate) {
        ShowWaiting(false);
        EnforceUpdate(GetHWND(), record.message);
    }
    if (window.Alive() && TellPages([&](UControlBase& page) { page.OperateServiceEvent(record); }))
        OperateServiceEvent(record);
}

LRESULT WindowBaseUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND window = GetHWND();
    if (m_waiting)
        m_waiting->Follow(message);

    switch (message) {
    case WM_PC_SERVICE_RESULT:
        try {
            if (const auto record = base::TakeOwned<OPERATION_DATA>(wParam))
                DeliverReply(*record);
        } catch (...) {
            base::ReportCaughtException("a reply's handler failed");
        }
        return 0;
    case WM_PC_SHOW_WAITING:
        ShowWaiting(wParam == 1);
        break;
    case WM_KEYDOWN:
    case WM_CHAR:
        // The overlay takes the mouse alone: Enter or Space would press the focused button again while its request
        // is out. Escape still closes the window.
        if (IsWaiting() && !(message == WM_KEYDOWN && wParam == VK_ESCAPE))
            return 0;
        break;
    case WM_CLOSE:
        ShowWaiting(false);
        break;
    case WM_NCDESTROY:
        base::DiscardPayloads(window);
        CPageManage::instance().RemovePopup(window);
        break;
    }

    const bool alive = TellPages([&](UControlBase& page) { page.MesssageHandle(message, wParam, lParam); });
    if (message >= WM_USER)
        base::DiscardPayload(window, message, wParam);
    return alive ? LayoutWindow::HandleMessage(message, wParam, lParam) : 0;
}

void XBaseUI::InitWindow() {
    if (ui::CControlUI* close = TryFind("btn_close"))
        close->OnClick([this] { Close(1); });
    InitWnd();
    CPageManage::instance().AddPopup(GetHWND());
    ResetPasswordHelper::instance().AddWindow(*this);
}
