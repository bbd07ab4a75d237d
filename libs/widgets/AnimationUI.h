// The waiting overlay: a translucent window with a spinner that lies over its owner and takes the clicks meant for it.
// It is a window of its own so that it also covers child windows. UI thread.
#pragma once

#include "widgets/LayoutWindow.h"

namespace widgets {

class CAnimationUI : public LayoutWindow {
public:
    struct Look {
        ui::Color background = 0x5FEEEEEE;
        // The frames are "<prefix>00.png" and so on.
        std::string framePrefix = "Waiting/";
        int frameCount = 12;
        UINT frameMs = 200;
        SIZE frameSize{50, 50};
    };

    explicit CAnimationUI(HWND owner) : CAnimationUI(owner, Look{}) {}
    CAnimationUI(HWND owner, Look look);

    // It stays away while the owner is hidden, minimised or behind a modal box.
    void ShowAnimation(bool show);
    // Asked for, whether or not it can show now.
    bool Wanted() const { return m_wanted; }
    // What it leaves free along the owner's edges, in unscaled pixels.
    void SetMargins(const RECT& margins);
    // The owner passes each of its messages, so that the overlay keeps up with it.
    void Follow(UINT ownerMessage);

private:
    void InitWnd() override;
    void PlaceWnd() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Update();
    void ShowNextFrame();

    const Look m_look;
    RECT m_margins{};
    bool m_wanted = false;
    int m_nextFrame = 0;
    ui::CControlUI* m_picture = nullptr;
};

} // namespace widgets
