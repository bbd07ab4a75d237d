// Stands in for the Win32 text conversion, which the decoders only reach for a device's name. It keeps the shape of
// the real one: the byte order marks are taken off, UTF-16 keeps the low byte of each unit, and text that is not
// UTF-8 passes as it is instead of being read as GBK.
#include "base/Encoding.h"

namespace base {

std::string DecodeStoredText(std::string_view bytes) {
    constexpr std::string_view kUtf16Mark = "\xFF\xFE";
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kUtf16Mark)) {
        bytes.remove_prefix(kUtf16Mark.size());
        std::string text;
        for (std::size_t at = 0; at + 1 < bytes.size(); at += 2)
            text += static_cast<char>(bytes[at] ? bytes[at] : '?');
        return text;
    }
    if (bytes.starts_with(kUtf8Mark))
        bytes.remove_prefix(kUtf8Mark.size());
    return std::string(bytes);
}

} // namespace base
