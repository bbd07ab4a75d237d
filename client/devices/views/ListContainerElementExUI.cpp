#include "devices/views/ListContainerElementExUI.h"

#include "base/Time.h"

CListContainerElementExUI::CListContainerElementExUI(PadItemListener& listener)
    : PadItem({.layout = "TreeList/ListDetailItemUI.xml",
               .name = "lab_name",
               .grade = "type_ctrl",
               .grant = "label_grant_status",
               .isTile = false},
              listener) {
    BindCommand("dev_menu", PadCommand::Play);
}

void CListContainerElementExUI::ShowDetails(int index, const PadItemState& state) {
    m_index->SetText(std::to_string(index + 1));
    m_timeLeft->SetText(TimeLeftText(Pad(), CommonUtil::GetTimeStampMs()));
    m_group->SetText(state.groupName);
    m_rebooting->SetVisible(state.rebooting);
}
