#include "popups/PlayBoxes.h"

#include "widgets/MsgBox.h"
#include "widgets/Toast.h"

namespace playkit {
namespace {

constexpr widgets::MsgBoxKind kPlayBox{"CMsgBox", {300, 180}};

bool RunBox(HWND owner, MsgBoxParam param) {
    const bool confirmed = widgets::CMsgBox(owner, kPlayBox, std::move(param)).Ask();
    if (IsIconic(owner))
        ShowWindow(owner, SW_RESTORE);
    return confirmed;
}

} // namespace

void ShowPlayMsgBox(HWND owner, const std::string& text) {
    if (!text.empty())
        RunBox(owner, {.text = text});
}

bool AskPlayMsgBox(HWND owner, const std::string& text, const std::string& title) {
    return RunBox(owner, {.text = text, .title = title, .type = MsgBoxType::Confirm});
}

bool AskBeforeLoss(HWND owner, const std::string& text, const std::string& title) {
    return RunBox(owner, {.text = text, .title = title, .type = MsgBoxType::Confirm, .destructive = true});
}

void ShowToast(HWND owner, const std::string& text) {
    widgets::ShowToast({.owner = owner, .text = text, .fadesOut = true, .className = "Toast"});
}

} // namespace playkit
