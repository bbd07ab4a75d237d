// A Windows profile file, kept as UTF-16 so that any text survives any code page. Any thread, and any program: the
// client and its viewers share the user's files.
#pragma once

#include "base/Handles.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace base {

// Keeps every other thread and program away from one file while it lives, so that what is read or written under it
// goes together. Each write replaces the whole file, so that two programs writing at once would lose each other's
// entries. Each call of IniFile holds it as long as the call runs; a thread may hold it again.
class [[nodiscard]] IniHold {
public:
    explicit IniHold(const std::string& path);
    ~IniHold();
    IniHold(const IniHold&) = delete;
    IniHold& operator=(const IniHold&) = delete;

private:
    UniqueHandle m_mutex; // only while held
};

struct IniEntry {
    std::string section;
    std::string key;
    std::string value;
};

class IniFile {
public:
    // With an empty path every key is absent and nothing is written.
    explicit IniFile(std::string path) : m_path(std::move(path)) {}

    std::optional<std::string> Find(const std::string& section, const std::string& key) const;
    std::string GetText(const std::string& section, const std::string& key, const std::string& fallback = {}) const;
    int GetInt(const std::string& section, const std::string& key, int fallback = 0) const;
    int64_t GetInt64(const std::string& section, const std::string& key, int64_t fallback = 0) const;
    std::map<std::string, std::string> GetSection(const std::string& section) const;

    // Line breaks, which the format cannot hold, become blanks.
    bool SetText(const std::string& section, const std::string& key, const std::string& value) const;
    bool SetInt(const std::string& section, const std::string& key, int64_t value) const;
    bool Remove(const std::string& section, const std::string& key) const;
    // In one replacement of the file: all of them, or none when it fails.
    bool SetTexts(const std::vector<IniEntry>& entries) const;
    // Makes this section the whole file, in one step. Entries whose key the format cannot hold are left out.
    bool ReplaceWithSection(const std::string& section, const std::map<std::string, std::string>& entries) const;

private:
    // False when there is no file to read.
    bool MakeReadable(bool writing = false) const;
    bool Write(const std::string& section, const wchar_t* key, const wchar_t* value) const;
    // `write` gets the path of the copy that then replaces the file.
    bool Change(const std::function<bool(const wchar_t*)>& write) const;

    std::string m_path;
};

} // namespace base
