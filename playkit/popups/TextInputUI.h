// A field in which to write a text on the PC and send it to the device whole, with the device's editing keys below.
// For devices that take no typed text. UI thread only.
#pragma once

#include "model/PlayWindow.h"
#include "popups/BaseWnd.h"

namespace playkit {

class CTextInputUI final : public BaseWnd {
public:
    explicit CTextInputUI(PlayWindow& window);

    // Makes the window on first use.
    void ResetAndShow();

private:
    void InitWnd() override;
    void OnDismiss() override;

    void OnEdited();
    void Send();
    void Hold(std::string text);

    PlayWindow& m_window;
    ui::CEditUI* m_field = nullptr;
    ui::COptionUI* m_hide = nullptr;
    // In the clear, also while the field shows stars.
    std::string m_text;
};

} // namespace playkit
