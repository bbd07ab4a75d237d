// What the main window asks of its first page, the device centre. The page fills "vlay_center_pad", loads its devices
// in InitPage and, like every content page, hears the window's messages and replies. UI thread.
#pragma once

#include "service/PadInfo.h"
#include "shell/UControlBase.h"

class PadCenterPage : public UControlBase {
public:
    using UControlBase::UControlBase;

    virtual void RefreshPadList() = 0;
    // The page is in view again after another one.
    virtual void ScheduleDraw() = 0;
    // True, after telling the user why, while a play window or a macro keeps the list from changing.
    virtual bool IsPlayBusy() = 0;

    virtual std::vector<PadInfo> GetSelectedPads() const = 0;
    // Without asking. The page shows the outcome.
    virtual void RebootPads(const std::vector<PadInfo>& pads) = 0;
    virtual void ResetPads(const std::vector<PadInfo>& pads) = 0;

    // Saves what belongs to the present user. The switch may still be abandoned, so nothing stops.
    virtual void PrepareSwitchAccount() = 0;
    // Another user is logged in by now.
    virtual void ReloadForNewAccount() = 0;
    // The window is closing; the user is still logged in.
    virtual void Close() = 0;
};
