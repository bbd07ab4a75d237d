/*
 * Checks how a page's address and text turn into a verdict, and how captured text turns into a
 * refusal that the user reads. Both tests are tables run through plain functions, with no browser
 * or network.
 */
#include "account/outside/OutsideRules.h"

#include <gmock/gmock.h>

TEST(OutsideRules, OnlyTheRedirectOriginGivesAResult) {
    using enum LoginKind;
    using enum PageVerdict::Step;
    constexpr char kReply[] = R"({"code":0,"msg":"","response":{}})";
    const struct {
        LoginKind kind;
        const char* url;
        const char* text;
        PageVerdict::Step step;
        const char* captured = "";
    } cases[] = {
        {QQ, "https://a.test/x?code=7&state=1", kReply, Capture, kReply},
        {QQ, "https://a.test/x?code=7&state=1", "page", Capture, "7"},
        {QQ, "https://a.test/x?code=", "page", Capture},
        {WeChat, "https://a.test/x?code=", "page", Wait},
        {WeChat, "https://a.test.evil.test/x?code=7", kReply, Wait},
        {WeChat, "https://a.test@evil.test/x?code=7", kReply, Wait},
        {WeChat, "https://a.test:8/x?code=7", kReply, Wait},
        {WeChat, "https://provider.test/", "", Closed},
        {Baidu, "https://a.test/thirdRedirect?code=7", "", Capture, "7"},
        {Baidu, "https://a.test/thirdRedirect?code=&x", "", Wait},
        {Baidu, "https://a.test/x?code=7", kReply, Wait},
        {Baidu, "https://evil.test/thirdRedirect?code=7", "", Wait},
    };
    for (const auto& row : cases) {
        const PageVerdict verdict = JudgePage(*FindProvider(row.kind), "https://a.test", row.url, row.text);
        EXPECT_EQ(verdict.step, row.step) << row.url;
        EXPECT_EQ(verdict.captured, row.captured) << row.url;
    }
}

TEST(OutsideRules, ABadResultHasItsText) {
    for (const auto& [captured, text] : {
             std::pair{"7", "微信授权登录失败，请重新登录！"},
             {R"({"code":"0","msg":"成功","response":null})", "微信授权登录失败，请重新登录！"},
             {R"({"code":5,"msg":"不行","response":{"userId":1,"sessionId":"s"}})", "不行！"},
         }) {
        const auto result = ReadOutsideResult(*FindProvider(LoginKind::WeChat), captured);
        EXPECT_EQ(std::get<OutsideRefusal>(result).text, text);
    }
}
