#include "base/ClipBoard.h"

#include "base/DataProtection.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Owned.h"
#include "base/Path.h"
#include "base/ScopeExit.h"

#include <algorithm>

namespace util {
namespace {

std::vector<ClipBoardEntry> ReadEntries(const std::string& path) {
    const std::optional<std::string> sealed = base::ReadFileBytes(path);
    if (!sealed)
        return {};
    auto entries = ParseClipBoardEntries(base::UnprotectData(*sealed).value_or(""));
    if (!entries)
        TS_LOG_WARNING("the saved clipboard list cannot be read");
    return std::move(entries).value_or(std::vector<ClipBoardEntry>());
}

// Every clipboard watcher opens it right after a change, each for a moment.
bool OpenClipboardPatiently(HWND owner) {
    constexpr int kTries = 5;
    constexpr DWORD kPauseMs = 2;
    for (int tries = 1; !OpenClipboard(owner); ++tries) {
        if (tries == kTries)
            return false;
        Sleep(kPauseMs);
    }
    return true;
}

} // namespace

void ClipBoard::ReadClipBoardData() {
    const std::string path = Path::GetClipBoardDataPath();
    m_list.Exchange({path, ReadEntries(path)});
}

bool ClipBoard::WriteClipBoardData() const {
    const List list = m_list.Snapshot();
    const std::optional<std::string> sealed = base::ProtectData(base::WriteJson(base::ToJson(list.entries)));
    return sealed && base::WriteFileSafe(list.path, *sealed);
}

std::vector<ClipBoardEntry> ClipBoard::GetEntries() const {
    return m_list.Lock()->entries;
}

bool ClipBoard::AddData(const std::string& text) {
    const auto list = m_list.Lock();
    auto& entries = list->entries;
    if (text.empty() || std::ranges::count(entries, text, &ClipBoardEntry::text) != 0)
        return false;
    if (entries.size() >= kCapacity) {
        const auto oldest = std::ranges::find(entries.rbegin(), entries.rend(), false, &ClipBoardEntry::locked);
        if (oldest == entries.rend())
            return false;
        entries.erase(std::prev(oldest.base()));
    }
    entries.insert(entries.begin(), {text, false});
    return true;
}

bool ClipBoard::RemoveData(const std::string& text) {
    return std::erase(m_list.Lock()->entries, ClipBoardEntry{text, false}) != 0;
}

void ClipBoard::SetLock(const std::string& text, bool locked) {
    const auto list = m_list.Lock();
    if (const auto entry = std::ranges::find(list->entries, text, &ClipBoardEntry::text); entry != list->entries.end())
        entry->locked = locked;
}

bool ClipBoard::SetClipBoardText(HWND owner, const std::string& text) {
    const std::wstring wide = U2W(text);
    base::Owned<void, GlobalFree> memory(GlobalAlloc(GHND, (wide.size() + 1) * sizeof(wchar_t)));
    auto* const characters = static_cast<wchar_t*>(GlobalLock(memory.get()));
    if (!characters)
        return false;
    std::ranges::copy(wide, characters);
    GlobalUnlock(memory.get());

    if (!OpenClipboardPatiently(owner))
        return false;
    const base::ScopeExit close(CloseClipboard);
    if (!EmptyClipboard() || !SetClipboardData(CF_UNICODETEXT, memory.get()))
        return false;
    std::ignore = memory.release(); // the clipboard owns it now
    return true;
}

std::optional<std::string> ClipBoard::GetClipBoardText(HWND owner) {
    // Windows offers this format for every kind of plain text.
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboardPatiently(owner))
        return std::nullopt;
    const base::ScopeExit close(CloseClipboard);
    HANDLE memory = GetClipboardData(CF_UNICODETEXT);
    const auto* const characters = memory ? static_cast<const wchar_t*>(GlobalLock(memory)) : nullptr;
    if (!characters)
        return std::nullopt;
    const base::ScopeExit unlock([memory] { GlobalUnlock(memory); });
    // Another program wrote it, perhaps without the closing NUL.
    const std::wstring_view text(characters, GlobalSize(memory) / sizeof(wchar_t));
    return W2U(text.substr(0, text.find(L'\0')));
}

} // namespace util
