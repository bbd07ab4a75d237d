#include "input/ClipboardText.h"

#include "base/Json.h"

namespace playkit {

ClipboardText PreparePaste(std::string_view text) {
    constexpr std::size_t kMaxBytes = 4096;
    const std::string trimmed = TrimString(text);
    return {std::string(base::CutText(trimmed, kMaxBytes)), trimmed.size() >= kMaxBytes};
}

std::optional<ClipboardText> ReadDeviceCopy(std::string_view json) {
    const Json::Value message = base::ParseJson(json).value_or(Json::Value());
    const auto member = [&message](const char* name) { return base::JsonField<std::string>(message, name); };

    if (const std::string type = member("opType"); type != "CopyClipperToPC" && type != "clipboardChanged")
        return std::nullopt;
    ClipboardText copy{member("message"), member("isTailor") == "1"};
    if (copy.text.empty())
        copy.text = member("content");
    return copy.text.empty() ? std::nullopt : std::optional(copy);
}

} // namespace playkit
