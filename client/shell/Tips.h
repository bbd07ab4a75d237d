// The client's toasts. They return at once and go away by themselves. UI thread.
#pragma once

#include "uikit/controls/Control.h"

// The border of a field whose content was refused.
inline constexpr ui::Color kInvalidBorder = 0xFFF96D6F;

// Centred on the window.
void ShowTip(HWND owner, std::string text, int seconds = 2);
// Below the control. A border colour other than 0 becomes the control's, and stays.
void ShowTipEx(ui::CControlUI* control, std::string text, int seconds = 2, ui::Color borderColor = 0);
