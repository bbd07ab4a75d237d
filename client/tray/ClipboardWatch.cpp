#include "tray/ClipboardWatch.h"

#include "base/ClipBoard.h"
#include "base/Encoding.h"
#include "base/ScopeExit.h"
#include "tray/ClipboardText.h"

#include <algorithm>
#include <optional>

std::optional<std::string> ReadClipboardText(HWND owner) {
    const bool wide = IsClipboardFormatAvailable(CF_UNICODETEXT);
    if ((!wide && !IsClipboardFormatAvailable(CF_TEXT)) || !OpenClipboard(owner))
        return std::nullopt;
    const base::ScopeExit close([] { CloseClipboard(); });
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
