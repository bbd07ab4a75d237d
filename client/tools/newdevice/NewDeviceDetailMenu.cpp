#include "newdevice/NewDeviceDetailMenu.h"

NewDeviceDetailMenu::NewDeviceDetailMenu(HWND owner, std::string layout, std::string className)
    : LayoutWindow(owner, std::move(layout), std::move(className), WS_POPUP, WS_EX_TOOLWINDOW) {}

void NewDeviceDetailMenu::ShowAt(bool show, int x, int y) {
    if (!CreateWnd())
        return;
    if (show)
        SetWindowPos(GetHWND(), nullptr, x, y, 0, 0, SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
    ShowWnd(show, show);
}

LRESULT NewDeviceDetailMenu::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const bool leaves = message == WM_KILLFOCUS || (message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE);
    if (leaves || widgets::IsDismissal(message, wParam)) {
        ShowWnd(false);
        return 0;
    }
    return LayoutWindow::HandleMessage(message, wParam, lParam);
}

void NewDeviceDetailMenu::Answer(std::initializer_list<std::pair<const char*, std::function<void()>>> buttons) {
    for (const auto& button : buttons)
        Find(button.first)->OnClick([this, chosen = button.second] {
            ShowWnd(false);
            chosen();
        });
}

NewDeviceDetailOperateMenuUI::NewDeviceDetailOperateMenuUI(HWND owner, std::function<void(bool)> chosen)
    : NewDeviceDetailMenu(owner, "DeviceUI/NewDeviceDetailMenuUI.xml", "NewDeviceOperatingMenuUI"),
      m_chosen(std::move(chosen)) {}

void NewDeviceDetailOperateMenuUI::InitWnd() {
    Answer({{"btn_all_device", [this] { m_chosen(true); }}, {"btn_selected_device", [this] { m_chosen(false); }}});
}

NewDeviceDetailTimeMenuUI::NewDeviceDetailTimeMenuUI(HWND owner, std::function<void(bool)> chosen)
    : NewDeviceDetailMenu(owner, "DeviceUI/NewDeviceDetailTimeUI.xml", "NewDeviceModifyTimeMenuUI"),
      m_chosen(std::move(chosen)) {}

void NewDeviceDetailTimeMenuUI::InitWnd() {
    Answer({{"btn_ascending", [this] { m_chosen(true); }}, {"btn_descending", [this] { m_chosen(false); }}});
}

NewDeviceDetailPadMenuUI::NewDeviceDetailPadMenuUI(HWND owner, std::function<void(bool, const std::string&)> chosen)
    : NewDeviceDetailMenu(owner, "DeviceUI/NewDeviceDetailPadUI.xml", "NewDeviceModifyCountMenuUI"),
      m_chosen(std::move(chosen)) {}

void NewDeviceDetailPadMenuUI::SetPadCodes(const std::vector<std::string>& padCodes) {
    if (!CreateWnd())
        return;
    auto* rows = Find<ui::CContainerUI>("vlay_phone_brands");
    rows->RemoveAll();
    std::vector<std::string> entries{kWholeBatch};
    entries.insert(entries.end(), padCodes.begin(), padCodes.end());
    for (const std::string& entry : entries) {
        ui::CControlUI* row = rows->AddLayout("MainUI/PadCodeItem.xml");
        row->SetFixedHeight(kRowHeight);
        row->SetUserData(entry);
        ui::CControlUI* option = row->Find("opt_pad_code");
        option->SetText(entry);
        option->SetUserData(entry);
        option->OnClick([this, entry] {
            ShowWnd(false);
            m_chosen(entry == kWholeBatch, entry);
        });
    }
    RECT bounds{};
    ::GetWindowRect(GetHWND(), &bounds);
    const int height = std::min(static_cast<int>(entries.size()) * kRowHeight + kMargin, kHighest);
    SetWindowPos(GetHWND(), nullptr, 0, 0, bounds.right - bounds.left, Scale(height),
                 SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
}
