// Asks whether all play windows may be closed, before something that would end them. UI thread.
#pragma once

#include "shell/WindowBaseUI.h"

class PlayCloseUI : public XBaseUI {
public:
    explicit PlayCloseUI(HWND owner) : XBaseUI(owner, "PadViewer/xml/PlayCloseMsgBox.xml", "PlayCloseUI") {}

    // Modal.
    bool IsCloseAll() { return DoModal() == IDOK; }

private:
    void InitWnd() override {
        SetAnswers({{"close_all_btn", IDOK}, {"close_button", IDCANCEL}, {"cancel_btn", IDCANCEL}});
    }
};
