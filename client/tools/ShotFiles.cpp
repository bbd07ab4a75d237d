#include "tools/ShotFiles.h"

#include "base/Json.h"
#include "base/Text.h"
#include "uikit/render/Bitmap.h"

namespace shots {
namespace {

// Two digits while they suffice, so that the names of a day sort in the order they were taken.
constexpr int kFirstThreeDigitNumber = 100;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";

} // namespace

std::string ShotFileName(const Day& day, int number) {
    if (number < 1 || number > kMostShotsPerDay)
        return {};
    const char* pattern = number < kFirstThreeDigitNumber ? "%04d%02d%02d%02d.png" : "%04d%02d%02d%03d.png";
    return base::Format(pattern, day.year, day.month, day.day, number);
}

std::string NextShotPath(const std::string& folder, const std::string& prefix, const Day& day,
                         const std::function<bool(const std::string&)>& exists) {
    for (int number = 1; number <= kMostShotsPerDay; ++number) {
        const std::string path = folder + prefix + ShotFileName(day, number);
        if (!exists(path))
            return path;
    }
    return {};
}

int PictureCode(std::string_view body) {
    if (body.empty())
        return -1;
    const auto reply = base::ParseJson(body);
    if (!reply || !reply->isObject())
        return 0;
    const Json::Value& code = (*reply)["resultCode"];
    // Whatever it says, a JSON text is no picture.
    return code.isInt() && code.asInt() != 0 ? code.asInt() : -1;
}

std::optional<std::string> AsPng(std::string picture) {
    const std::optional<ui::Bitmap> bitmap = ui::Bitmap::Decode(picture);
    if (!bitmap)
        return std::nullopt;
    if (picture.starts_with(kPngSignature))
        return picture;
    std::string png = bitmap->EncodePng();
    return png.empty() ? std::nullopt : std::optional(std::move(png));
}

} // namespace shots
