#include "service/ParesAdapter.h"

#include "base/Json.h"
#include "service/ReplyEnvelope.h"

namespace ParesAdapter {
namespace {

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

    auto envelope = ReadEnvelope(json);
    if (!envelope || (record.rawReply && envelope->code == result_code::kOk))
        return record.Fail(result_code::kBadReply);

    record.code = envelope->code;
    record.message = std::move(envelope->message);
    if (record.Ok())
        ReadResult(record, base::JsonMember(json, "response"));
    else
        record.notice = std::move(envelope->notice);
}

} // namespace ParesAdapter
