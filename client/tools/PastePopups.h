// The two small windows of the paste board: what its editor is for, and which devices a paste reaches. UI thread.
#pragma once

#include "shell/WindowBaseUI.h"
#include "tools/PlayedDevices.h"

// Shown and hidden by the board while the pointer rests on its question mark.
class PasteIntro : public XBaseUI {
public:
    explicit PasteIntro(HWND board)
        : XBaseUI(board, "Tools/PasteIntro.xml", "ClipPopIntroUI", WS_POPUP, WS_EX_TOOLWINDOW) {}

private:
    void PlaceWnd() override {}
};

// The devices that a paste from this board reaches: the whole group, or the board's own device.
class PasteDevices : public XBaseUI {
public:
    PasteDevices(HWND owner, int padId, const PlayedDevices& devices);

private:
    void InitWnd() override;

    const int m_padId;
    const PlayedDevices& m_devices;
};
