#include "shell/Tips.h"

#include "uikit/window/PaintManager.h"
#include "widgets/Toast.h"

void ShowTip(HWND owner, std::string text, int seconds) {
    widgets::ShowToast({owner, std::move(text), std::chrono::seconds(seconds)});
}

void ShowTipEx(ui::CControlUI* control, std::string text, int seconds, ui::Color borderColor) {
    if (!control || !control->GetManager())
        return;
    if (borderColor != 0)
        control->SetBorderColor(borderColor);
    // The control may have been shown only just now.
    control->GetManager()->UpdateLayout();
    widgets::Toast toast{control->GetPaintWindow(), std::move(text), std::chrono::seconds(seconds)};
    if (control->IsShown())
        toast.below = control->GetScreenPos();
    widgets::ShowToast(std::move(toast));
}
