// The windows of the pop-ups after a login that other features own, as client/app hands them in. A step whose
// window is not there is passed over, as if it had nothing to show. UI thread.
#pragma once

#include "base/Singleton.h"
#include "service/api/Home.h"

#include <windows.h>

#include <functional>
#include <optional>

struct PopupFeatures : vokt::singleton<PopupFeatures> {
    // Fills AccountData::adverts and answers the main window with WM_PC_AD_LOADED.
    std::function<void(HWND mainWindow)> requestHomeAd;
    // Modal. The picture is that of the advert loader.
    std::function<void(HWND owner, const AdInfo& advert, bool forced)> showHomeAd;
    // Modal; shows the unread system notices, if there are any. False when there were none.
    std::function<bool(HWND owner)> showNoticePopup;
    // Answers the main window with WM_PC_GIFT_BOX_DATA.
    std::function<void(HWND mainWindow)> requestGiftBox;
    // Modal. Nothing when the offer did not allow a showing; otherwise whether the user took a coupon.
    std::function<std::optional<bool>(HWND owner, WPARAM ticket)> showGiftBox;
    // Modal; the window's result, for WM_PC_FREE_SPEED_POP_CLOSED.
    std::function<WPARAM(HWND owner, int minutes)> showFreeSpeed;
    // Modal, and only when the notice is due; true when the user wants to renew the cloud disk.
    std::function<bool(HWND owner, int padCount, const std::string& text)> showCloudDiskNotice;
};
