#include "tools/ClipboardWatch.h"

#include "base/ClipBoard.h"
#include "base/Text.h"

namespace {

constexpr wchar_t kClassName[] = L"TessaruneClipboardWatch";
constexpr std::size_t kMostBytes = 4096;

} // namespace

ClipboardWatch::ClipboardWatch(std::function<void()> changed) : m_changed(std::move(changed)) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{
        .cbSize = sizeof(windowClass), .lpfnWndProc = Procedure, .hInstance = instance, .lpszClassName = kClassName};
    RegisterClassExW(&windowClass);
    m_window.reset(CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, this));
    if (m_window)
        AddClipboardFormatListener(m_window.get());
}

ClipboardWatch::~ClipboardWatch() {
    if (m_window) {
        RemoveClipboardFormatListener(m_window.get());
        SetWindowLongPtrW(m_window.get(), GWLP_USERDATA, 0);
    }
}

std::string ClipboardWatch::Keepable(std::string_view text) {
    std::string kept = TrimString(text);
    // Trailing breaks go as well; TrimString takes only the leading ones.
    while (!kept.empty() && (kept.back() == '\r' || kept.back() == '\n' || kept.back() == '\t'))
        kept.pop_back();
    return std::string(base::CutText(kept, kMostBytes));
}

LRESULT CALLBACK ClipboardWatch::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    } else if (message == WM_CLIPBOARDUPDATE) {
        if (auto* watch = reinterpret_cast<ClipboardWatch*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
            watch->OnChanged();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void ClipboardWatch::OnChanged() {
    const auto text = util::ClipBoard::GetClipBoardText(m_window.get());
    if (!text)
        return;
    if (const std::string kept = Keepable(*text);
        !kept.empty() && util::ClipBoard::instance().AddData(kept) && m_changed)
        m_changed();
}
