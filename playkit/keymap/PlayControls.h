// Makes the play library's own controls known to the window kit. UI thread, before the first window.
#pragma once

#include "keymap/KeyMarkerControls.h"
#include "toolbar/LabExUI.h"
#include "uikit/builder/ControlFactory.h"

namespace playkit {

inline void RegisterPlayControls() {
    ui::CControlFactory::GetInstance().RegistControl<CLabExUI>("CLabExUI");
    RegisterKeyControls();
}

} // namespace playkit
