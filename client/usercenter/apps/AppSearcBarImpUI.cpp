#include "usercenter/apps/AppSearcBarImpUI.h"

#include "base/MessageWindow.h"

#include <algorithm>

AppSearcBarImpUI::AppSearcBarImpUI(HWND owner, base::LifetimeToken ownerAlive, Callbacks callbacks)
    : LayoutWindow(owner, "Batch/AppSearcBarImpUI.xml", "AppSearcBarImpUI", WS_POPUP,
                   WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE),
      m_ownerAlive(std::move(ownerAlive)),
      m_callbacks(std::move(callbacks)) {}

void AppSearcBarImpUI::InitWnd() {
    Find("btn_clear")->OnClick([this] {
        Hide();
        Tell(m_callbacks.clear);
    });
}

void AppSearcBarImpUI::ShowAt(POINT at, const std::vector<std::string>& terms) {
    if (!CreateWnd())
        return;
    auto* list = Find<ui::CContainerUI>("list_str");
    list->RemoveAll();
    for (const std::string& term : terms) {
        auto* button = list->Emplace<ui::CButtonUI>();
        button->SetAttribute("style", "menuItem");
        button->SetName("btn_search");
        button->SetAttribute("textpadding", "16,0");
        button->SetFixedHeight(kRowHeight);
        button->SetText(term);
        button->OnClick([this, term] {
            Hide();
            Tell([select = m_callbacks.select, term] { select(term); });
        });
    }
    const int rows = std::min(static_cast<int>(terms.size()), kMostRows);
    const SIZE size = Scale(SIZE{kWidth, rows * kRowHeight + kHeaderHeight});
    SetWindowPos(GetHWND(), HWND_TOP, at.x, at.y, size.cx, size.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void AppSearcBarImpUI::Hide() {
    if (GetHWND())
        ::ShowWindow(GetHWND(), SW_HIDE);
}

void AppSearcBarImpUI::Tell(std::function<void()> task) {
    // After this click has been handled, and only while the owner lives.
    CMessageWindow::instance().PostTask(m_ownerAlive, std::move(task));
}

LRESULT AppSearcBarImpUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSEACTIVATE)
        return MA_NOACTIVATE;
    return LayoutWindow::HandleMessage(message, wParam, lParam);
}
