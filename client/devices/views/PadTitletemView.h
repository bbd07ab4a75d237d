// One tile of the device centre: a phone whose screen shows the device's picture or its state. UI thread.
#pragma once

#include "devices/views/PadItem.h"

// Covers a phone's screen. Its caption shows only under the pointer or the keyboard focus.
class CButtonPadExUI : public ui::CButtonUI {
protected:
    void PaintContent(ui::Canvas& canvas) override;
};

class PadTitletemView final : public PadItem {
public:
    PadTitletemView(bool portrait, PadItemListener& listener);

    // Unscaled; a view may make a tile wider.
    static SIZE TileSize(bool portrait) { return portrait ? SIZE{238, 529} : SIZE{465, 300}; }
    static SIZE ScreenSize(bool portrait) { return portrait ? SIZE{216, 384} : SIZE{384, 216}; }

    // Stands in for the devices of a list that is loading or has none.
    void ShowPlaceholder(TileState state);
    void InvalidatePicture() const { m_screen->Invalidate(); }

private:
    void ShowDetails(int index, const PadItemState& state) override;
    void SetState(TileState state);
    void UpdateLosslessProgress(const LosslessProgressInfo& progress);

    const bool m_portrait;
    ui::CControlUI* const m_screen = Find("pad_img");
    ui::CControlUI* const m_timeLeft = Find("pad_left_time_label");
    ui::CControlUI* const m_group = Find("lab_group");
    ui::CControlUI* const m_rebooting = Find("reboot_ctrl");
    std::optional<TileState> m_state;
};
