// The base of the top-level pages, which the page switcher makes and shows. A page deletes itself when its window
// ends; if it is still the current page then, the program ends too. UI thread.
#pragma once

#include "shell/PageManage.h"
#include "shell/WindowBaseUI.h"

class CPageBaseUI : public WindowBaseUI {
public:
    // The id decides the layout.
    explicit CPageBaseUI(PageId id);

    // After InitWnd and centring, just before the window appears.
    virtual void OnShowPage(ShowReason /*reason*/) {}
    void ClosePage(UINT code = 1) { Close(code); }

protected:
    void InitWindow() final;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    const PageId m_id;
};
