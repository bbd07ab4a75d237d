// The rules of red beans as the service words them. Modal over the exchange window. UI thread.
#pragma once

#include "shell/WindowBaseUI.h"

class RbcRuleUI final : public WindowBaseUI {
public:
    RbcRuleUI(HWND owner, std::string rule);

private:
    void InitWnd() override;

    const std::string m_rule;
};
