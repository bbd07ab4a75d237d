#include "tray/ClipboardWatch.h"

#include "base/ClipBoard.h"
#include "base/Encoding.h"
#include "base/ScopeExit.h"
#include "tray/ClipboardText.h"

#include <algorithm>
#include <optional>

namespace {

// Password managers and the like put one of these beside a secret that they copy, so that programs that keep what is
// copied leave it alone.
constexpr const wchar_t* kUnrecordedFormats[] = {L"ExcludeClipboardContentFromMonitorProcessing",
                                                 L"Clipboard Viewer Ignore"};

// With the clipboard open.
bool IsMarkedUnrecorded() {
    for (const wchar_t* format : kUnrecordedFormats) {
        if (IsClipboardFormatAvailable(RegisterClipboardFormatW(format)))
            return true;
    }
    // A DWORD, 0 for a copy that the clipboard's history is not to keep; one that cannot be read counts as 0.
    const UINT history = RegisterClipboardFormatW(L"CanIncludeInClipboardHistory");
    if (!IsClipboardFormatAvailable(history))
        return false;
    const HANDLE data = GetClipboardData(history);
    const void* locked = data && GlobalSize(data) >= sizeof(DWORD) ? GlobalLock(data) : nullptr;
    if (!locked)
        return true;
    const bool kept = *static_cast<const DWORD*>(locked) != 0;
    GlobalUnlock(data);
    return !kept;
}

} // namespace

std::optional<std::string> ReadClipboardText(HWND owner) {
    const bool wide = IsClipboardFormatAvailable(CF_UNICODETEXT);
    if ((!wide && !IsClipboardFormatAvailable(CF_TEXT)) || !OpenClipboard(owner))
        return std::nullopt;
    const base::ScopeExit close([] { CloseClipboard(); });
    if (IsMarkedUnrecorded())
        return std::nullopt;
    const HANDLE data = GetClipboardData(wide ? CF_UNICODETEXT : CF_TEXT);
    const void* locked = data ? GlobalLock(data) : nullptr;
    if (!locked)
        return std::nullopt;
    const base::ScopeExit unlock([data] { GlobalUnlock(data); });
    // A large copy in another program is not copied whole, only to be cut.
    const size_t bytes = GlobalSize(data);
    if (wide) {
        const auto* text = static_cast<const wchar_t*>(locked);
        size_t length = wcsnlen(text, std::min(bytes / sizeof(wchar_t), kMostClipboardCharacters));
        if (length == kMostClipboardCharacters && IS_HIGH_SURROGATE(text[length - 1]))
            --length;
        return W2U(std::wstring(text, length));
    }
    const auto* text = static_cast<const char*>(locked);
    return std::string(text, strnlen(text, std::min(bytes, kMostClipboardCharacters)));
}

void ClipboardWatch::Start() {
    if (!m_listening)
        m_listening = AddClipboardFormatListener(m_window) != FALSE;
}

void ClipboardWatch::Stop() {
    if (std::exchange(m_listening, false))
        RemoveClipboardFormatListener(m_window);
}

void ClipboardWatch::OnClipboardChanged() {
    const std::optional<std::string> text = ReadClipboardText(m_window);
    if (!text)
        return;
    const std::string kept = PrepareClipboardText(*text);
    if (!kept.empty() && util::ClipBoard::instance().AddData(kept) && m_changed)
        m_changed();
}
