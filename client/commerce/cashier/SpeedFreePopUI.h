// The offer of a free speed-up package, centred on the main window. Its get button leads to the speed-up page, which
// claims the package. UI thread.
#pragma once

#include "shell/WindowBaseUI.h"

class SpeedFreePopUI final : public WindowBaseUI {
public:
    SpeedFreePopUI(HWND owner, int minutes);

    // For WM_PC_FREE_SPEED_POP_CLOSED: 0, so the badge stays until the claim itself says otherwise.
    WPARAM GetResult() const { return 0; }

private:
    void InitWnd() override;

    const int m_minutes;
};
