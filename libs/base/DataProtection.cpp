#include "base/DataProtection.h"

#include "base/Handles.h"

#include <dpapi.h>

namespace base {
namespace {

DATA_BLOB View(std::string_view bytes) {
    return {static_cast<DWORD>(bytes.size()), reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data()))};
}

std::string Take(const DATA_BLOB& blob) {
    const UniqueLocal<BYTE> owner(blob.pbData);
    std::string bytes(blob.pbData, blob.pbData + blob.cbData);
    SecureZeroMemory(blob.pbData, blob.cbData);
    return bytes;
}

} // namespace

std::optional<std::string> ProtectData(std::string_view plain) {
    DATA_BLOB input = View(plain);
    DATA_BLOB output{};
    if (!CryptProtectData(&input, L"", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &output))
        return std::nullopt;
    return Take(output);
}

std::optional<std::string> UnprotectData(std::string_view sealed) {
    DATA_BLOB input = View(sealed);
    DATA_BLOB output{};
    if (!CryptUnprotectData(&input, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &output))
        return std::nullopt;
    return Take(output);
}

} // namespace base
