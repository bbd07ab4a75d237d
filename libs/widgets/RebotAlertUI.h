// Asks whether to restart a device, and how. For play windows and the client's device menu. UI thread.
#pragma once

#include "widgets/LayoutWindow.h"

namespace widgets {

enum class RebootChoice { None, Reboot, DeepReboot };

struct RebootOptions {
    // A speed-up package is bound to the device.
    bool speedBound = false;
    bool deepOffered = false;
};

class RebotAlertUI : public LayoutWindow {
public:
    RebotAlertUI(HWND owner, RebootOptions options);

    // Modal.
    RebootChoice Ask();

private:
    void InitWnd() override;

    const RebootOptions m_options;
};

} // namespace widgets
