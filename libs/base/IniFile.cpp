#include "base/IniFile.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Handles.h"
#include "base/Text.h"

#include <algorithm>

namespace base {
namespace {

constexpr wchar_t kByteOrderMark = 0xFEFF;
// A holder only reads or writes a small file. One that takes longer has stopped, and is not waited for.
constexpr DWORD kMostHoldWaitMs = 2000;

// One name for each file, however its path is spelt: the paths come from one place, but the case may differ.
std::wstring MutexName(const std::string& path) {
    std::wstring lower = U2W(path);
    CharLowerBuffW(lower.data(), static_cast<DWORD>(lower.size()));
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (const wchar_t c : lower)
        hash = (hash ^ static_cast<std::uint16_t>(c)) * 1099511628211ull;
    return U2W(Format("Local\\TessaruneIni-%016llx", static_cast<unsigned long long>(hash)));
}

// Null characters and line breaks would end the entry, and what follows could pose as another.
std::wstring OneLine(std::string_view text) {
    std::wstring line = U2W(text);
    std::ranges::replace_if(
        line, [](wchar_t c) { return c == L'\r' || c == L'\n' || c == L'\0'; }, L' ');
    return line;
}

std::wstring StoredValue(std::string_view value) {
    std::wstring line = OneLine(value);
    // Reading strips blanks and one pair of quotes from the ends.
    constexpr std::wstring_view kStripped = L" \t\"'";
    if (!line.empty() && (kStripped.find(line.front()) != line.npos || kStripped.find(line.back()) != line.npos))
        line = L'"' + line + L'"';
    return line;
}

// The profile functions cut silently, leaving room for two null characters.
template <class Read>
std::wstring ReadGrowing(Read read) {
    for (DWORD capacity = 512;; capacity *= 8) {
        std::wstring text(capacity, L'\0');
        const DWORD length = read(text.data(), capacity);
        if (length < capacity - 2) {
            text.resize(length);
            return text;
        }
    }
}

bool WriteUtf16(const std::string& path, std::string_view text) {
    const std::wstring wide = kByteOrderMark + U2W(text);
    return WriteFileSafe(path, {reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t)});
}

// CREATE_NEW, so that a file which another writer has just made keeps its entries.
void CreateEmpty(const std::string& path) {
    const UniqueHandle file = AdoptFile(
        CreateFileW(U2W(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    if (file)
        WriteFile(file.get(), &kByteOrderMark, sizeof kByteOrderMark, &written, nullptr);
}

} // namespace

IniHold::IniHold(const std::string& path) {
    if (path.empty())
        return;
    UniqueHandle mutex(CreateMutexW(nullptr, FALSE, MutexName(path).c_str()));
    // An abandoned one was left by a program that ended while it wrote; what it left is read as it is.
    if (const DWORD waited = mutex ? WaitForSingleObject(mutex.get(), kMostHoldWaitMs) : WAIT_FAILED;
        waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED)
        m_mutex = std::move(mutex);
}

IniHold::~IniHold() {
    if (m_mutex)
        ReleaseMutex(m_mutex.get());
}

// Without the UTF-16 mark, Windows would read and write the file in the system's code page. An empty file has nothing
// to take over, so a read leaves it as it is and only a write marks it.
bool IniFile::MakeReadable(bool writing) const {
    const auto bytes = ReadFileBytes(m_path);
    if (bytes && (bytes->empty() ? writing : !bytes->starts_with("\xFF\xFE")))
        std::ignore = WriteUtf16(m_path, DecodeStoredText(*bytes));
    return bytes.has_value();
}

std::optional<std::string> IniFile::Find(const std::string& section, const std::string& key) const {
    // No stored value holds a line break.
    constexpr const wchar_t* kAbsent = L"-\n-";
    const IniHold held(m_path);
    if (!MakeReadable())
        return std::nullopt;
    const std::wstring value = ReadGrowing([&](wchar_t* buffer, DWORD capacity) {
        return GetPrivateProfileStringW(OneLine(section).c_str(), OneLine(key).c_str(), kAbsent, buffer, capacity,
                                        U2W(m_path).c_str());
    });
    return value == kAbsent ? std::nullopt : std::optional(W2U(value));
}

std::string IniFile::GetText(const std::string& section, const std::string& key, const std::string& fallback) const {
    return Find(section, key).value_or(fallback);
}

int IniFile::GetInt(const std::string& section, const std::string& key, int fallback) const {
    return ParseNumber<int>(GetText(section, key)).value_or(fallback);
}

int64_t IniFile::GetInt64(const std::string& section, const std::string& key, int64_t fallback) const {
    return ParseNumber<int64_t>(GetText(section, key)).value_or(fallback);
}

std::map<std::string, std::string> IniFile::GetSection(const std::string& section) const {
    std::map<std::string, std::string> entries;
    const IniHold held(m_path);
    if (!MakeReadable())
        return entries;
    const std::wstring keys = ReadGrowing([&](wchar_t* buffer, DWORD capacity) {
        return GetPrivateProfileStringW(OneLine(section).c_str(), nullptr, L"", buffer, capacity, U2W(m_path).c_str());
    });
    for (const std::string& key : util::StringU::Split(W2U(keys), {"\0", 1}))
        entries.emplace(key, GetText(section, key));
    return entries;
}

bool IniFile::SetText(const std::string& section, const std::string& key, const std::string& value) const {
    return Write(section, OneLine(key).c_str(), StoredValue(value).c_str());
}

bool IniFile::SetInt(const std::string& section, const std::string& key, int64_t value) const {
    return SetText(section, key, std::to_string(value));
}

bool IniFile::Remove(const std::string& section, const std::string& key) const {
    return Write(section, OneLine(key).c_str(), nullptr);
}

bool IniFile::ReplaceWithSection(const std::string& section, const std::map<std::string, std::string>& entries) const {
    std::wstring text = L'[' + OneLine(section) + L"]\r\n";
    for (const auto& [key, value] : entries) {
        if (!key.empty() && key.find('=') == key.npos && !key.starts_with('[') && !key.starts_with(';'))
            text += OneLine(key) + L'=' + StoredValue(value) + L"\r\n";
    }
    const IniHold held(m_path);
    return !m_path.empty() && WriteUtf16(m_path, W2U(text));
}

bool IniFile::SetTexts(const std::vector<IniEntry>& entries) const {
    return Change([&](const wchar_t* copy) {
        return std::ranges::all_of(entries, [&](const IniEntry& entry) {
            return WritePrivateProfileStringW(OneLine(entry.section).c_str(), OneLine(entry.key).c_str(),
                                              StoredValue(entry.value).c_str(), copy);
        });
    });
}

bool IniFile::Write(const std::string& section, const wchar_t* key, const wchar_t* value) const {
    return Change(
        [&](const wchar_t* copy) { return WritePrivateProfileStringW(OneLine(section).c_str(), key, value, copy); });
}

bool IniFile::Change(const std::function<bool(const wchar_t*)>& write) const {
    if (m_path.empty())
        return false;
    const IniHold held(m_path);
    if (!MakeReadable(true))
        CreateEmpty(m_path);
    // The profile functions empty the file before they fill it: they work on a copy, which then replaces the file.
    return ChangeFileSafe(m_path, [&](const std::string& copy) {
        const std::wstring path = U2W(copy);
        const bool written = write(path.c_str());
        // Lets go of what Windows keeps of the copy, which is gone once it has replaced the file.
        WritePrivateProfileStringW(nullptr, nullptr, nullptr, path.c_str());
        return written;
    });
}

} // namespace base
