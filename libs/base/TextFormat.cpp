#include "base/TextFormat.h"

#include "base/Crypto.h"
#include "base/OutsideInput.h"
#include "base/Text.h"

std::string CommonUtil::FormatFileSize(std::int64_t bytes) {
    constexpr float kKilo = 1024;
    constexpr std::int64_t kMega = 1 << 20;
    constexpr std::int64_t kGiga = 1 << 30;
    const auto size = static_cast<float>(bytes);
    if (bytes <= 0)
        return "0K";
    if (bytes < kMega)
        return base::Format("%.2fK", size / kKilo);
    if (bytes < kGiga)
        return base::Format("%.2fM", size / kMega);
    return base::Format("%.2fG", size / kGiga);
}

namespace util::StringU {

std::string GetFileNameFromPath(std::string_view path) {
    std::string name(path.substr(path.find_last_of("/\\") + 1));
    std::erase(name, '?');
    return name.empty() ? name : base::SafeFileName(name);
}

std::string RandomDigits(std::size_t count) {
    std::string digits = base::RandomBytes(count);
    for (char& digit : digits)
        digit = static_cast<char>('0' + static_cast<unsigned char>(digit) % 10);
    return digits;
}

} // namespace util::StringU
