#include "service/ReplyEnvelope.h"

#include "base/Json.h"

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

} // namespace

std::optional<ReplyEnvelope> ReadEnvelope(const Json::Value& reply) {
    Envelope envelope;
    base::ReadJson(reply, envelope);
    const std::optional<int> code = envelope.code ? envelope.code : envelope.resultCode;
    if (!code)
        return std::nullopt;

    ReplyEnvelope read{.code = *code, .message = envelope.msg.empty() ? envelope.resultInfo : envelope.msg};
    if (read.code != result_code::kOk)
        read.notice = ReadNotice(base::JsonMember(reply, "response"));
    return read;
}
