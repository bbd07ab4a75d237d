#include "uikit/Dpi.h"

#include <cwchar>
#include <iterator>

#include <shellscalingapi.h>

namespace ui {
namespace {

int ForcedDpi() {
    wchar_t text[8] = {};
    GetEnvironmentVariableW(L"TESSARUNE_DPI", text, std::size(text));
    const long dpi = std::wcstol(text, nullptr, 10);
    return dpi >= 48 && dpi <= 960 ? dpi : 0;
}

} // namespace

CDPI CDPI::OfWindow(HWND window) {
    if (const int forced = ForcedDpi())
        return CDPI(forced);
    const HMONITOR monitor =
        window ? MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST) : MonitorFromPoint({}, MONITOR_DEFAULTTOPRIMARY);
    UINT x = 0;
    UINT y = 0;
    return SUCCEEDED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &x, &y)) && x ? CDPI(static_cast<int>(x)) : CDPI();
}

void CDPI::DeclareAwareness() {
    // Refused when a manifest has already decided, which is as good.
    SetProcessDpiAwareness(PROCESS_PER_MONITOR_DPI_AWARE);
}

} // namespace ui
