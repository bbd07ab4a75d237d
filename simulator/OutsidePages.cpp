/*
 * Stands in for the login pages of three outside account providers. Each authorize request makes a
 * new code, stores it in the world's OutsideCodes and writes it into the page's consent link.
 * Following that link brings the code to thirdRedirect, which tries to redeem it and answers in
 * JSON; the type in kBaidu gets a short waiting text instead. The refusal link takes the same
 * route with the word "refused" in place of a code.
 */
#include "simulator/OutsidePages.h"

#include "simulator/service/OutsideAccounts.h"

namespace sim {
namespace {

using base::JsonObject;

constexpr char kHtml[] = "text/html; charset=utf-8";
constexpr char kBaidu[] = "4";

struct Provider {
    const char* type;
    const char* name;
    const char* colour;
};

constexpr Provider kProviders[] = {{"1", "微信", "#07A854"}, {"2", "QQ", "#1296DB"}, {kBaidu, "百度", "#2932E1"}};

// The three answers lie 0, 52 and 104 pixels below the page's centre, where tests find them.
constexpr char kConsentPage[] = R"(<!doctype html>
<html lang="zh-CN">
<meta charset="utf-8">
<style>
body { margin: 0; color: #363847; font: 14px/40px "Microsoft YaHei", sans-serif; text-align: center }
main { position: absolute; top: calc(50% - 132px); width: 100% }
h1 { margin: 0; font-size: 22px; color: {colour} }
p { margin: 0 0 32px }
a { display: block; width: 240px; margin: 0 auto 12px; border-radius: 4px; background: #F1F2F6; color: inherit;
    text-decoration: none }
a:hover { filter: brightness(.95) }
a:first-of-type { background: {colour}; color: #FFF }
</style>
<main>
<h1>{name}账号登录（模拟）</h1>
<p>Tessarune 云手机请求使用你的{name}账号登录</p>
<a href="/oauth/thirdRedirect?type={type}&code={code}&state=1">同意授权</a>
<a href="/oauth/thirdRedirect?type={type}&code=refused">拒绝</a>
<a href="/oauth/closed">关闭页面</a>
</main>
)";

std::string ConsentPage(const Provider& provider, const std::string& code) {
    std::string page = kConsentPage;
    // Every pair must have the same type to share one initializer list, hence c_str. For QQ,
    // {colour} becomes #1296DB in both style rules and {type} becomes 2 in both links.
    for (const auto& [mark, text] : {std::pair{"{name}", provider.name}, std::pair{"{colour}", provider.colour},
                                     std::pair{"{type}", provider.type}, std::pair{"{code}", code.c_str()}})
        page = util::StringU::ReplaceAll(page, mark, text);
    return page;
}

Json::Value LoginReply(World& world, const std::string& code) {
    const Account* account = RedeemOutsideCode(world, code);
    // A code that yields no account gets the same three keys as a success, so the reader tells
    // them apart by "code", which is 0 only for a login.
    if (!account)
        return JsonObject({{"code", kOutsideRefused}, {"msg", kOutsideRefusal}, {"response", {}}});
    Json::Value login = OpenLogin(world, *account);
    // Derived from the user id alone, so one account shows the same unionid at every login: user 7
    // gives "union-7".
    login["unionid"] = "union-" + std::to_string(account->userId);
    return JsonObject({{"code", 0}, {"msg", "成功"}, {"response", login}});
}

} // namespace

void AddOutsidePages(httplib::Server& server, Service& service) {
    for (const Provider& provider : kProviders) {
        // The handler outlives the loop. Its captured references lead to an element of the static
        // kProviders and to the caller's service, which must therefore live as long as the server
        // handles requests.
        server.Get(std::string("/oauth/authorize/") + provider.type, [&](const auto&, httplib::Response& response) {
            std::string code = NewToken();
            // Stored before the page goes out, so that the link never carries a code the world has
            // yet to learn.
            service.LockWorld()->State<OutsideCodes>().insert(code);
            response.set_content(ConsentPage(provider, code), kHtml);
        });
    }
    server.Get("/oauth/closed", [](const auto&, httplib::Response& response) { response.set_content("<p>", kHtml); });
    server.Get("/oauth/thirdRedirect", [&service](const httplib::Request& request, httplib::Response& response) {
        // Baidu's code is redeemed by the client.
        if (request.get_param_value("type") == kBaidu)
            return response.set_content("正在登录…", kHtml);
        // The lock is a temporary that lasts to the end of this statement, so redeeming the code
        // and opening the login happen under one lock.
        const Json::Value reply = LoginReply(*service.LockWorld(), request.get_param_value("code"));
        response.set_content(base::WriteJson(reply), "application/json; charset=utf-8");
    });
}

} // namespace sim
