#include "base/Encoding.h"

#include "base/Text.h"

#include <windows.h>

#include <cstring>

namespace {

constexpr UINT kGbkCodePage = 936;

std::wstring Widen(std::string_view text, UINT codePage) {
    // No byte gives more than one UTF-16 unit.
    std::wstring wide(text.size(), L'\0');
    const int size = static_cast<int>(text.size());
    wide.resize(MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), size));
    return wide;
}

} // namespace

std::wstring U2W(std::string_view text) {
    return Widen(text, CP_UTF8);
}

std::string W2U(std::wstring_view text) {
    const int length = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string narrow(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, narrow.data(), size, nullptr, nullptr);
    return narrow;
}

namespace base {

std::string DecodeStoredText(std::string_view bytes) {
    constexpr std::string_view kUtf16Mark = "\xFF\xFE";
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

    if (bytes.starts_with(kUtf16Mark)) {
        bytes.remove_prefix(kUtf16Mark.size());
        std::wstring wide(bytes.size() / sizeof(wchar_t), L'\0');
        std::memcpy(wide.data(), bytes.data(), wide.size() * sizeof(wchar_t));
        return W2U(wide);
    }
    if (bytes.starts_with(kUtf8Mark))
        bytes.remove_prefix(kUtf8Mark.size());
    return IsValidUtf8(bytes) ? std::string(bytes) : W2U(Widen(bytes, kGbkCodePage));
}

} // namespace base
