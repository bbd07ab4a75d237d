#include "camera/CameraChoice.h"

#include <algorithm>
#include <regex>

namespace camera {

std::string CameraIdOf(const std::string& displayName) {
    static const std::regex kUsbPart(R"((usb.*\}))", std::regex::icase);
    std::smatch match;
    return std::regex_search(displayName, match, kUsbPart) ? match[1].str() : std::string();
}

CaptureSize ChooseCaptureSize(const std::map<int, int>& formats, int width, int height) {
    CaptureSize chosen{640, 480};
    for (const auto& [formatWidth, formatHeight] : formats) {
        chosen = {formatWidth, formatHeight};
        if (formatWidth >= height && formatHeight >= width)
            break;
    }
    return chosen;
}

OpeningChoice ChooseOpening(const std::vector<CameraDevice>& cameras, const CameraSettings& settings) {
    using enum OpeningChoice::Kind;
    if (cameras.empty())
        return {NoCamera};
    if (!settings.allowed)
        return {Refused};
    if (!settings.skipRemembered && !settings.rememberedId.empty()) {
        const auto remembered = std::ranges::find(cameras, settings.rememberedId, &CameraDevice::id);
        if (remembered != cameras.end())
            return {StartRemembered, remembered->index};
    }
    return {ShowList};
}

} // namespace camera
