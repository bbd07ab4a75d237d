// One row of the device centre's list view. UI thread.
#pragma once

#include "devices/views/PadItem.h"

class CListContainerElementExUI final : public PadItem {
public:
    // Unscaled.
    static constexpr int kHeight = 52;

    explicit CListContainerElementExUI(PadItemListener& listener);

private:
    void ShowDetails(int index, const PadItemState& state) override;

    ui::CControlUI* const m_index = Find("index_label");
    ui::CControlUI* const m_timeLeft = Find("lab_time");
    ui::CControlUI* const m_group = Find("lab_group");
    ui::CControlUI* const m_rebooting = Find("lab_ico_root");
};
