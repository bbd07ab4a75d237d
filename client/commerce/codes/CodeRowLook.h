// How a code's row shows what the service said of the code. UI thread.
#pragma once

#include "commerce/codes/CodeRows.h"
#include "uikit/UiKit.h"

namespace codes {

// The state in the colour of its result, and whole in the tooltip.
inline void ShowState(ui::CControlUI& label, const CodeRow& row) {
    label.SetText(row.state);
    label.SetToolTip(row.state);
    label.SetTextColor(ui::NamedColor(row.result == CodeResult::Succeeded ? "success" : "danger"));
}

} // namespace codes
