// The list of groups beside the device menu. It never takes the focus, which stays with the menu. UI thread.
#pragma once

#include "widgets/LayoutWindow.h"

class PopGroupListUI final : public widgets::LayoutWindow {
public:
    PopGroupListUI(HWND menu, int currentGroupId, std::function<void(int groupId)> choose);

    void ShowBeside(const ui::CControlUI& item);

private:
    void InitWnd() override;

    const int m_currentGroupId;
    const std::function<void(int)> m_choose;
};
