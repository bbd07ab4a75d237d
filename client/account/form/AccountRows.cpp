#include "account/form/AccountRows.h"

void CAccountContainerElementExUI::DoEvent(const ui::TEventUI& event) {
    const bool entered = event.type == ui::EventType::MouseEnter;
    if (m_offersDeletion && (entered || event.type == ui::EventType::MouseLeave))
        Find("btn_del")->SetVisible(entered);
    CListContainerElementUI::DoEvent(event);
}

void CSwitchContainerExUI::DoEvent(const ui::TEventUI& event) {
    if (event.IsPress())
        Find("opt_sel")->SetSelected(true);
    CAccountContainerElementExUI::DoEvent(event);
}

void RegisterAccountControls() {
    auto& factory = ui::CControlFactory::GetInstance();
    factory.RegistControl<CAccountContainerElementExUI>("CAccountContainerElementExUI");
    factory.RegistControl<CSwitchContainerExUI>("CSwitchContainerExUI");
}
