// The badge of a device's grade. UI thread.
#pragma once

#include "uikit/UiKit.h"

// Shows the built-in badge as the control's background. A UrlLabel or UrlButton then gets the service's own.
void SetPadGradeIcon(ui::CControlUI* control, const std::string& padGrade, const std::string& padType);
