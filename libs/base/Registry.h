// One open registry key. Any thread.
#pragma once

#include "base/Handles.h"

#include <cstdint>
#include <optional>
#include <string>

namespace base {

// A key that could not be opened is still usable: it has no values and refuses writes.
class RegistryKey {
public:
    static RegistryKey Open(HKEY root, const std::string& path);
    // For writing too; makes the key when it is missing.
    static RegistryKey Create(HKEY root, const std::string& path);

    explicit operator bool() const { return m_key != nullptr; }

    // Nothing when the value is missing or of another type.
    std::optional<std::string> ReadString(const std::string& name) const;
    std::optional<std::uint32_t> ReadDword(const std::string& name) const;
    bool WriteString(const std::string& name, const std::string& value) const;
    bool WriteDword(const std::string& name, std::uint32_t value) const;

private:
    explicit RegistryKey(HKEY key) : m_key(key) {}

    UniqueKey m_key;
};

} // namespace base
