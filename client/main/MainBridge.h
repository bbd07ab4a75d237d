// How client/app's adapters reach the main window on behalf of the features. Without a window each call does
// nothing. UI thread.
#pragma once

#include "base/Singleton.h"
#include "service/PadInfo.h"

#include <vector>

class MainBridge : public vokt::singleton<MainBridge> {
public:
    // Whether the calls for these lead anywhere.
    bool CanBuy() const;
    bool CanUpload() const;
    bool CanOpenSettings() const;

    void JumpToBuyPage() const;
    // `query` is appended to the cashier's address.
    void JumpToBuyCenter(const std::string& query) const;

    // `startTime` is when the user asked (CommonUtil::GetTimeString), for the statistics.
    bool RenewSelectedDecives(const std::vector<PadInfo>& pads, const std::string& startTime = {}) const;
    void UpgradePad(const PadInfo& pad) const;
    // Without devices it takes the selected ones.
    void OpenUploadWindow(const std::vector<PadInfo>& pads, const std::string& startTime = {}) const;

    void OpenSettings() const;
    void UpdateUnreadBadge() const;
    void ContinueAfterAdvert(bool afterLogin) const;
    // As the close button, but never to the tray.
    void Quit() const;
};
