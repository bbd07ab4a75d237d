#include "account/outside/OutsideRules.h"

#include "account/login/LoginOutcome.h"

#include <algorithm>

namespace {

constexpr OutsideProvider kProviders[] = {
    {LoginKind::WeChat, "微信", "WeChatLoginUI", "web_weixin", "wx_login", "wechat", 750, 600, false},
    {LoginKind::QQ, "QQ", "QQLoginUI", "web_qq", "qq_login", "qq", 760, 450, false},
    {LoginKind::Baidu, "百度", "BaiduLoginUI", "web_baidu", "baidu_login", "bd", 760, 450, true},
};

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

// A browser writes an address with at least "/" after its origin.
bool HasOrigin(std::string_view url, std::string_view origin) {
    return !origin.empty() && base::EqualsNoCase(url.substr(0, origin.size() + 1), std::string(origin) + '/');
}

std::optional<std::string> CodeIn(std::string_view url) {
    constexpr std::string_view kKey = "code=";
    const size_t key = url.find(kKey);
    if (key == std::string_view::npos)
        return std::nullopt;
    url.remove_prefix(key + kKey.size());
    return std::string(url.substr(0, url.find('&')));
}

} // namespace

const OutsideProvider* FindProvider(LoginKind kind) {
    const auto* found = std::ranges::find(kProviders, kind, &OutsideProvider::kind);
    return found == std::end(kProviders) ? nullptr : found;
}

PageVerdict JudgePage(const OutsideProvider& provider, std::string_view redirectOrigin, std::string_view url,
                      std::string_view text) {
    using enum PageVerdict::Step;
    if (!provider.givesCode && text.empty())
        return {Closed};
    if (!HasOrigin(url, redirectOrigin) || (provider.givesCode && !Contains(url, "thirdRedirect")))
        return {};
    if (!provider.givesCode && Contains(text, "\"msg\"") && Contains(text, "\"code\"") &&
        Contains(text, "\"response\""))
        return {Capture, std::string(text)};

    const std::optional<std::string> code = CodeIn(url);
    // QQ alone ends an authorisation with an empty code.
    if (!code || (code->empty() && provider.kind != LoginKind::QQ))
        return {};
    return {Capture, *code};
}

std::variant<OutsideRefusal, OutsideGrant, BaiduCode> ReadOutsideResult(const OutsideProvider& provider,
                                                                        const std::string& captured) {
    const Json::Value reply = base::ParseJson(captured).value_or(Json::Value());
    if (!reply.isObject() && provider.givesCode && !captured.empty())
        return BaiduCode{captured};

    const Json::Value& response = base::JsonMember(reply, "response");
    const auto message = base::JsonField<std::string>(reply, "msg");
    const bool accepted = base::JsonField<std::string>(reply, "code") == "0";
    if (const auto login = base::JsonField<CheckLoginInfo>(reply, "response"); accepted && login.IsValid()) {
        return OutsideGrant{provider.kind, login,
                            provider.kind == LoginKind::QQ ? base::JsonField<std::string>(response, "unionid") : ""};
    }
    return OutsideRefusal{accepted || message.empty() ? provider.BadResultText() : Exclaim(message)};
}
