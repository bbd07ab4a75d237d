#include "service/api/PadRecords.h"

std::optional<PadInfo> ParesAdapter::ParsePadInfo(const Json::Value& object) {
    PadInfo pad;
    if (!base::ReadJson(object, pad) || !pad.IsValid())
        return std::nullopt;
    if (!pad.IsUsable())
        pad.userCaptureControlCode.clear();
    return pad;
}

std::optional<PadPage> PadPage::Parse(const Json::Value& response) {
    PadPage page;
    const Json::Value& list = base::JsonMember(response, "padList");
    if (!list.isArray() || !base::ReadJson(response, page))
        return std::nullopt;
    for (const Json::Value& element : list) {
        if (auto pad = ParesAdapter::ParsePadInfo(element)) {
            pad->times = base::JsonField(response, "times", pad->times);
            page.padList.push_back(std::move(*pad));
        }
    }
    // A device that cannot be read is passed over, but a page of which none could be read is no empty account.
    if (!list.empty() && page.padList.empty())
        return std::nullopt;
    return page;
}

std::optional<PadDetail> PadDetail::Parse(const Json::Value& response) {
    PadDetail detail;
    auto pad = ParesAdapter::ParsePadInfo(base::JsonMember(response, "padInfo"));
    if (!pad || !base::ReadJson(response, detail))
        return std::nullopt;
    detail.padInfo = std::move(*pad);
    return detail;
}
