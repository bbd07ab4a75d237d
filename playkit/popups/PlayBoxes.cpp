#include "popups/PlayBoxes.h"

#include "base/Encoding.h"

namespace playkit {

void ShowPlayMsgBox(HWND owner, const std::string& text) {
    if (!text.empty())
        MessageBoxW(owner, U2W(text).c_str(), L"提示", MB_OK);
}

bool AskPlayMsgBox(HWND owner, const std::string& text, const std::string& title) {
    return MessageBoxW(owner, U2W(text).c_str(), U2W(title).c_str(), MB_OKCANCEL) == IDOK;
}

void ShowToast(HWND, const std::string&) {}

} // namespace playkit
