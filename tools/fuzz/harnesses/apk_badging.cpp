// The APK tool's "dump badging" text, as the tool writes it for any file that it takes for an app. Values are cut
// out of the lines, so each must be a piece of the text; an app is named only by a "package:" line.
#include "Check.h"
#include "base/ApkInfo.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto info = base::ParseBadging(text);
    if (!info) {
        FUZZ_CHECK(!text.starts_with("package:") && text.find("\npackage:") == std::string_view::npos);
        return 0;
    }
    for (const std::string* value : {&info->label, &info->packageName, &info->versionCode, &info->versionName}) {
        FUZZ_CHECK(text.find(*value) != std::string_view::npos);
        FUZZ_CHECK(value->find('\n') == std::string::npos);
    }
    return 0;
}
