// Asks whether the user really ends a device's auto-renewal contract. UI thread.
#pragma once

#include "shell/WindowBaseUI.h"

class RenewalPayCancelUI final : public XBaseUI {
public:
    // `discount` as the user reads it, "5.00元".
    RenewalPayCancelUI(HWND owner, std::string padName, std::string discount);

    // The user confirmed the cancellation.
    bool Confirmed() const { return m_confirmed; }

private:
    void InitWnd() override;

    const std::string m_padName;
    const std::string m_discount;
    bool m_confirmed = false;
};
