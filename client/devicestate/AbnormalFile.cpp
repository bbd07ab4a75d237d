#include "devicestate/AbnormalFile.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Path.h"

namespace abnormal_file {

std::deque<AbnormalMark> Parse(std::string_view text) {
    std::deque<AbnormalMark> marks;
    const std::optional<Json::Value> root = base::ParseJson(text);
    if (!root || !root->isArray()) {
        TS_LOG_INFO("reader parse failed ...");
        return marks;
    }
    for (const Json::Value& record : *root) {
        AbnormalMark mark{
            .padCode = base::JsonField<std::string>(record, "DeviceCode"),
            .padName = base::JsonField<std::string>(record, "DeviceName"),
            .stateText = base::JsonField<std::string>(record, "DeviceState"),
            .leftTime = base::JsonField<std::string>(record, "DeviceLeftTime"),
            // Written as text. A missing or unreadable one, or one too large for an id, is none.
            .userPadId = base::JsonField<int>(record, "UserPadId"),
        };
        if (!mark.padCode.empty())
            marks.push_back(std::move(mark));
    }
    return marks;
}

std::string Write(const std::deque<AbnormalMark>& marks) {
    Json::Value root(Json::arrayValue);
    for (const AbnormalMark& mark : marks) {
        Json::Value& record = root.append(Json::objectValue);
        record["DeviceCode"] = mark.padCode;
        record["DeviceName"] = mark.padName;
        record["DeviceState"] = mark.stateText;
        record["DeviceLeftTime"] = mark.leftTime;
        record["UserPadId"] = std::to_string(mark.userPadId);
    }
    return base::WriteJson(root);
}

void Load(std::deque<AbnormalMark>& marks) {
    const std::string path = util::Path::GetAbnormalDevicesPath();
    if (path.empty() || !base::FileExists(path))
        return;
    const std::optional<std::string> text = base::ReadTextFile(path);
    if (!text) {
        TS_LOG_INFO("open file failed......");
        return;
    }
    for (AbnormalMark& mark : Parse(*text)) {
        if (marks.size() < AbnormalPads::kMostMarks)
            marks.push_back(std::move(mark));
    }
}

void Save(const std::deque<AbnormalMark>& marks) {
    const std::string path = util::Path::GetAbnormalDevicesPath();
    if (path.empty())
        return;
    TS_LOG_INFO("write json : new devices data ......");
    if (!base::WriteFileSafe(path, Write(marks)))
        TS_LOG_ERROR("the abnormal devices could not be saved");
}

} // namespace abnormal_file
