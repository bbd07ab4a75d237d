#include "devices/views/ListContainerElementExUI.h"

#include "base/Time.h"

CListContainerElementExUI::CListContainerElementExUI(PadItemListener& listener)
    : PadItem({.layout = "TreeList/ListDetailItemUI.xml",
               .name = "lab_name",
               .grade = "type_ctrl",
               .grant = "label_grant_status",
               .isTile = false},
              listener) {
    // During group control the ticks are locked, and a click on a row is no wish to take its device out of the group
    // into a window of its own.
    BindCommand("dev_menu", PadCommand::Play, false);
}

void CListContainerElementExUI::ShowDetails(int index, const PadItemState& state) {
    m_index->SetText(std::to_string(index + 1));
    m_timeLeft->SetText(TimeLeftText(Pad(), CommonUtil::GetTimeStampMs()));
    m_group->SetText(state.groupName);
    m_rebooting->SetVisible(state.rebooting);
}
