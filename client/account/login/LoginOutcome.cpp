#include "account/login/LoginOutcome.h"

#include "base/Json.h"

#include <algorithm>

namespace {

struct CodeRange {
    int first;
    int last;
    LoginOutcome outcome;
};

constexpr CodeRange kOutcomes[] = {
    {0, 0, LoginOutcome::LoggedIn},
    {1, 2, LoginOutcome::PictureCode},
    {3, 3, LoginOutcome::ForcedUpdate},
    {5, 5, LoginOutcome::PictureCode},
    {1102005, 1102007, LoginOutcome::PictureCode},
    {1102073, 1102073, LoginOutcome::NewDevice},
    {1142002, 1142005, LoginOutcome::VersionCheck},
};

} // namespace

LoginOutcome ClassifyLoginReply(const ServiceResult& reply) {
    if (reply.IsForPage())
        return LoginOutcome::LeftToPage;
    const auto* row = std::ranges::find_if(
        kOutcomes, [&](const CodeRange& range) { return range.first <= reply.code && reply.code <= range.last; });
    return row == std::end(kOutcomes) ? LoginOutcome::Refused : row->outcome;
}

std::optional<UpdateOffer> ReadUpdateOffer(LoginOutcome outcome, std::string_view replyText) {
    const Json::Value reply = base::ParseJson(replyText).value_or(Json::Value());
    return base::JsonField<std::optional<UpdateOffer>>(reply, outcome == LoginOutcome::ForcedUpdate ? "resultInfo"
                                                                                                    : "response");
}

std::string DescribeKeyFailure(const ServiceResult& reply) {
    return "登陆失败! " + (reply.Ok() ? "数据请求失败!" : reply.message);
}

std::string Exclaim(std::string message) {
    if (message.find('!') == std::string::npos && message.find("！") == std::string::npos)
        message += "！";
    return message;
}
