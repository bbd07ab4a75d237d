#include "base/Registry.h"

#include "base/Encoding.h"

namespace base {

RegistryKey RegistryKey::Open(HKEY root, const std::string& path) {
    HKEY key = nullptr;
    const LSTATUS status = RegOpenKeyExW(root, U2W(path).c_str(), 0, KEY_READ, &key);
    return RegistryKey(status == ERROR_SUCCESS ? key : nullptr);
}

RegistryKey RegistryKey::Create(HKEY root, const std::string& path) {
    HKEY key = nullptr;
    const LSTATUS status = RegCreateKeyExW(root, U2W(path).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                           KEY_READ | KEY_SET_VALUE, nullptr, &key, nullptr);
    return RegistryKey(status == ERROR_SUCCESS ? key : nullptr);
}

std::optional<std::string> RegistryKey::ReadString(const std::string& name) const {
    const std::wstring wideName = U2W(name);
    std::wstring value(MAX_PATH, L'\0');
    for (;;) {
        auto size = static_cast<DWORD>(value.size() * sizeof(wchar_t));
        const LSTATUS status =
            RegGetValueW(m_key.get(), nullptr, wideName.c_str(), RRF_RT_REG_SZ, nullptr, value.data(), &size);
        if (status == ERROR_SUCCESS)
            return W2U(value.c_str());
        if (status != ERROR_MORE_DATA)
            return std::nullopt;
        value.resize(size / sizeof(wchar_t) + 1);
    }
}

std::optional<std::uint32_t> RegistryKey::ReadDword(const std::string& name) const {
    std::uint32_t value = 0;
    DWORD size = sizeof(value);
    if (RegGetValueW(m_key.get(), nullptr, U2W(name).c_str(), RRF_RT_REG_DWORD, nullptr, &value, &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

bool RegistryKey::WriteString(const std::string& name, const std::string& value) const {
    const std::wstring wide = U2W(value);
    return RegSetValueExW(m_key.get(), U2W(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(wide.c_str()),
                          static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

bool RegistryKey::WriteDword(const std::string& name, std::uint32_t value) const {
    return RegSetValueExW(m_key.get(), U2W(name).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                          sizeof(value)) == ERROR_SUCCESS;
}

} // namespace base
