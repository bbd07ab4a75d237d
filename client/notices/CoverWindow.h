// A modal layer that lies exactly over its owner, and which Alt+F4 does not end: the advert and the guides. UI thread.
#pragma once

#include "shell/WindowBaseUI.h"

class CoverWindow : public XBaseUI {
public:
    using XBaseUI::XBaseUI;

protected:
    void PlaceWnd() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};
