// A question of synchronised play that the user can also answer for good. UI thread only.
#pragma once

#include "popups/BaseWnd.h"

namespace playkit {

class QPSelMsgBoxWnd final : public BaseWnd {
public:
    struct Answer {
        bool confirmed = false;
        bool neverAgain = false;
    };

    explicit QPSelMsgBoxWnd(HWND owner) : BaseWnd(owner, "MsgBox/QPSelMsgBoxWnd.xml", "同步弹框提示") {}

    // Modal.
    Answer Ask(const std::string& title, const std::string& question, const std::string& confirmCaption);

private:
    void InitWnd() override;
};

} // namespace playkit
