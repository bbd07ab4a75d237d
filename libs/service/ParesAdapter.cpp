#include "service/ParesAdapter.h"

#include "base/Json.h"

namespace ParesAdapter {
namespace {

// The older, unsigned requests name the same two things differently.
struct Envelope {
    std::optional<int> code;
    std::optional<int> resultCode;
    std::string msg;
    std::string resultInfo;

    void Fields(auto& field) {
        field("code", code);
        field("resultCode", resultCode);
        field("msg", msg);
        field("resultInfo", resultInfo);
    }
};

std::optional<MaintenanceNotice> ReadNotice(const Json::Value& response) {
    MaintenanceNotice notice;
    base::ReadJson(response, notice);
    bool complete = true;
    auto check = [&complete](const char*, const std::string& text) { complete = complete && !text.empty(); };
    notice.Fields(check);
    return complete ? std::optional(std::move(notice)) : std::nullopt;
}

void ReadResult(OPERATION_DATA& record, const Json::Value& response) {
    if (!record.parse)
        return;
    record.result = record.parse(response);
    if (record.result.IsNull())
        record.Fail(result_code::kBadReply);
}

} // namespace

void Parse(OPERATION_DATA& record) {
    const Json::Value json = base::ParseJson(record.replyText).value_or(Json::Value());
    if (record.rawReply && !record.replyText.empty() && !json.isObject())
        return ReadResult(record, std::exchange(record.replyText, {}));

    Envelope envelope;
    base::ReadJson(json, envelope);
    const std::optional<int> code = envelope.code ? envelope.code : envelope.resultCode;
    if (!code || (record.rawReply && *code == result_code::kOk))
        return record.Fail(result_code::kBadReply);

    const Json::Value& response = base::JsonMember(json, "response");
    record.code = *code;
    record.message = envelope.msg.empty() ? envelope.resultInfo : envelope.msg;
    if (record.Ok())
        ReadResult(record, response);
    else
        record.notice = ReadNotice(response);
}

} // namespace ParesAdapter
