#include "play/PlayWindows.h"

#include "base/MessageWindow.h"
#include "shell/MsgBoxes.h"
#include "shell/PageManage.h"

namespace play_window {
namespace {

constexpr UINT kInPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_ASYNCWINDOWPOS;
constexpr UINT kAnswerTimeMs = 200;

} // namespace

HWND AnsweringOwner(HWND window) {
    const bool answers = SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kAnswerTimeMs, nullptr) != 0;
    return answers ? window : GetMainHwnd();
}

void Raise(HWND window) {
    ShowWindowAsync(window, SW_RESTORE);
    // Wine asks the window manager to raise a window only when it comes to the front of the system's order. One that
    // the system holds to be there already, while the screen shows another above it, goes behind the others first:
    // that step moves nothing on the screen, and the next makes the window manager raise it.
    SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, kInPlace | SWP_NOACTIVATE);
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, kInPlace | SWP_NOACTIVATE);
    SetForegroundWindow(window);
}

void Show(HWND window, bool show) {
    ShowWindowAsync(window, show ? SW_SHOW : SW_HIDE);
}

void SetTopMost(HWND window, bool on) {
    SetWindowPos(window, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, kInPlace | SWP_NOACTIVATE);
}

void PlaceOnTop(HWND window, const RECT& rect) {
    if (IsIconic(window))
        ShowWindowAsync(window, SW_RESTORE);
    SetWindowPos(window, HWND_TOPMOST, rect.left, rect.top, ui::Width(rect), ui::Height(rect),
                 SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
}

SIZE NormalSize(HWND window) {
    WINDOWPLACEMENT placement{.length = sizeof placement};
    RECT& rect = placement.rcNormalPosition;
    if (!IsIconic(window) || !GetWindowPlacement(window, &placement))
        GetWindowRect(window, &rect);
    return {ui::Width(rect), ui::Height(rect)};
}

void ShowTipBox(HWND window, std::string text) {
    if (!IsWindow(window))
        return;
    CMessageWindow::instance().PostTask(window, [window, text = std::move(text)] {
        ShowMsgBox(AnsweringOwner(window), {.text = text, .title = "提示"});
    });
}

void ShowToast(std::string text) {
    ShowTipBox(GetMainHwnd(), std::move(text));
}

} // namespace play_window
