// The client's modal notices and confirmations. Each returns when the user has answered; the owner may have ended
// by then, so check its token before going on. UI thread.
#pragma once

#include "service/ServiceResult.h"
#include "widgets/MsgBox.h"
#include "widgets/SaveMacroMsgBoxUI.h"

// These are true only when the confirm button was pressed. An empty text shows no box.
bool ShowMsgBox(HWND owner, MsgBoxParam param);
// A template, or GCC finds a braced MsgBoxParam ambiguous.
bool ShowMsgBox(HWND owner, const std::convertible_to<std::string> auto& text) {
    return ShowMsgBox(owner, MsgBoxParam{.text = text});
}
// A notice of a batch operation, `width` by `height` unscaled pixels, which the page manager knows of while it is open.
void ShowBatchMsgBox(HWND owner, const std::string& text, int width, int height);

// Before leaving while transfers run.
bool ShowExitConfirm(HWND owner, MsgBoxParam param);
// Offers to renew a device.
bool ShowMsgBoxUpdateDevice(HWND owner, MsgBoxParam param);

struct ReplacePadChoice {
    bool keepAppIcons;
};
// Nothing when the user declines.
std::optional<ReplacePadChoice> ShowReplacePadConfirm(HWND owner);

// Without a notice it is a plain box that says that the service is under maintenance.
void ShowMaintainMsgBox(HWND owner, const std::optional<MaintenanceNotice>& notice);

// Offers a new version. False when the user declines it; declining a `required` one ends the program, and its
// button says so.
bool ShowTipWnd(HWND owner, const std::string& version, const std::string& notes, bool required = false);

// For an update that the user accepted but that could not be started.
void ShowUpdaterMissing(HWND owner);

// A box about macros and recordings, which the page manager knows of while it is open, as of every other box.
widgets::CSaveMacroMsgBoxUI::Result RunSaveMacroBox(widgets::CSaveMacroMsgBoxUI& box);
