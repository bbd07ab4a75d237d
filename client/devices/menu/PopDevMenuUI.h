// The menu of one device. It opens at the pointer, and ends with a choice, Escape or the loss of the focus. UI thread.
#pragma once

#include "devices/menu/PopGroupListUI.h"
#include "devices/model/MenuRules.h"
#include "shell/WindowBaseUI.h"

class PopDevMenuUI final : public XBaseUI {
public:
    // Called once the menu is gone, unless their owner is too.
    struct Choices {
        base::LifetimeToken owner;
        std::function<void(PadCommand)> run;
        std::function<void(int groupId)> moveToGroup;
    };

    PopDevMenuUI(HWND owner, PadInfo pad, Choices choices);

private:
    void InitWnd() override;
    void PlaceWnd() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    void ShowGroupList();
    void Choose(std::function<void()> choice);

    const PadInfo m_pad;
    const Choices m_choices;
    ui::CControlUI* m_moveItem = nullptr;
    std::optional<PopGroupListUI> m_groupList;
};
