// Asks whether a device's running lossless exchange should be cancelled. UI thread.
#pragma once

#include "shell/WindowBaseUI.h"

class LosslessCancelUI final : public XBaseUI {
public:
    explicit LosslessCancelUI(HWND owner) : XBaseUI(owner, "Batch/LossCancelTipUI.xml", "LossCancelTipUI") {}

    bool IsConfirmed() const { return m_confirmed; }

private:
    void InitWnd() override {
        Find("cancel_btn")->OnClick([this] { Close(IDCANCEL); });
        Find("confirm_btn")->OnClick([this] {
            m_confirmed = true;
            Close(IDOK);
        });
    }

    bool m_confirmed = false;
};
