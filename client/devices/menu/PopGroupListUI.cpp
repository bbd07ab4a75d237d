/*
 * Builds a popup with one button for each group that PadDataManager lists, and opens it level with
 * an item of the parent menu. A click hands the group's id to m_choose. ShowBeside takes the
 * height from the number of children in the list, so the list has to be filled before it is
 * measured.
 */
#include "devices/menu/PopGroupListUI.h"

#include "devices/menu/ScreenBoxes.h"
#include "devices/model/MenuRules.h"
#include "service/PadDataManager.h"

namespace {

constexpr int kWidth = 200;
constexpr int kRowHeight = 36;

} // namespace

PopGroupListUI::PopGroupListUI(HWND menu, int currentGroupId, std::function<void(int)> choose)
    : LayoutWindow(menu, "MainUI/xml/PopGrpUI.xml", "PopListUI", WS_POPUP,
                   WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE),
      m_currentGroupId(currentGroupId),
      m_choose(std::move(choose)) {}

void PopGroupListUI::InitWnd() {
    auto* list = Find<ui::CContainerUI>("vlay_list");
    for (const PadGroup& group : PadDataManager::instance().GetGroupList()) {
        auto* button = list->Emplace<ui::CButtonUI>();
        button->SetAttribute("style", "menuItem");
        button->SetName("group_move_btn");
        button->SetFixedHeight(kRowHeight);
        button->SetText(group.groupName);
        button->SetSelected(group.groupId == m_currentGroupId);
        // The id is copied into the handler because `group` is gone once the loop has moved on.
        button->OnClick([this, groupId = group.groupId] { m_choose(groupId); });
    }
    // One child is there before any group is added, so a count of 1 means that there are no
    // groups.
    Find("lab_none")->SetVisible(list->GetCount() == 1);
}

void PopGroupListUI::ShowBeside(const ui::CControlUI& item) {
    if (!CreateWnd())
        return;
    RECT menu{};
    ::GetWindowRect(GetParentWnd(), &menu);
    const auto* list = Find<ui::CContainerUI>("vlay_list");
    // That first child is taken off the count, but one row always remains: three groups give a
    // count of 4 and three rows, no groups give a count of 1 and still one row.
    const int height = std::max(list->GetCount() - 1, 1) * Scale(kRowHeight) + 2 * Scale(list->GetInset()).top;
    MoveToBox(GetHWND(), PlaceSubmenu(ToBox(menu), item.GetScreenPos().bottom, Scale(kWidth), height,
                                      ToBox(ui::WorkAreaAt(menu))));
    ShowWindow(true, false);
}
