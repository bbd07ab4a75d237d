#include "commerce/rewards/RbcRuleUI.h"

RbcRuleUI::RbcRuleUI(HWND owner, std::string rule)
    : WindowBaseUI(owner, "PopUI/RbcRuleUI.xml", "RbcRuleUI"), m_rule(std::move(rule)) {
    SetWindowTitle("红豆规则");
}

void RbcRuleUI::InitWnd() {
    if (!m_rule.empty())
        Find("rule_eidt")->SetText(m_rule);
    for (const char* name : {"close_btn", "confirm_btn"})
        Find(name)->OnClick([this] { Close(0); });
}
