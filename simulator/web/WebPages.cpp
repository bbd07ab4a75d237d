/*
 * Serves a fixed table of information pages, each made by putting a title and a text into one HTML
 * frame. AddWebPages adds a GET route for every row, and each request formats its page anew, so
 * requests share nothing that changes.
 */
#include "simulator/web/WebPages.h"

#include "base/Text.h"

namespace sim {
namespace {

struct Page {
    const char* path;
    const char* title;
    const char* text;
};

// Title and text go into the HTML as they are, so a "<" or "&" in a row would be read as markup.
constexpr Page kPages[] = {
    {"/", "Tessarune 云手机",
     "这是本机模拟的服务。演示账号 demo，密码 demo1234；手机号 13800000000，短信验证码 123456。"},
    {"/termofservice/general-userusage-protocol.htm", "用户协议", "模拟的服务只在本机运行，退出后不保留任何数据。"},
    {"/termofservice/general-ysxy.htm", "隐私权保护声明", "模拟的服务只在本机运行，不向外发送任何信息。"},
    {"/user/index.html", "用户中心", "模拟的服务没有网页版用户中心。"},
    {"/invite/index.html", "邀请好友", "模拟的服务没有邀请奖励。"},
    {"/help/index.html", "使用帮助", "登录后点击一台云手机，即可在播放窗口中操作它。"},
    {"/help/sync.html", "同步操作说明",
     "打开同步操作后，主控窗口中的点击和输入会同样发给其他选中的云手机；延迟同步让每台云手机在设定的秒数内随机稍后执行"
     "。"},
    {"/agreement/tessarune-disclaimer-asserts.html", "免责声明", "模拟的服务仅用于演示与测试，不提供任何担保。"},
    {"/kefu/index.html", "在线客服", "模拟的服务没有人工坐席。"},
    {"/activity/new-user.html", "新用户首月五折", "模拟的服务只展示这则广告，不提供优惠。"},
    {"/termofservice/accredit.htm", "Tessarune授权协议", "授权后，被授权方可在约定天数内使用或查看您的云手机。"},
    {"/community/weibo", "Tessarune 微博", "模拟的服务没有微博账号。"},
    {"/community/forum", "Tessarune 论坛", "模拟的服务没有论坛。"},
};

// A format string: the three %s take the title, the heading and the text, in that order. A percent
// sign meant for the style would have to be doubled.
constexpr char kFrame[] = R"(<!doctype html>
<html lang="zh-CN">
<meta charset="utf-8">
<title>%s</title>
<style>
body { margin: 0; background: #F6FAFF; color: #363847; font: 15px/1.7 "Microsoft YaHei", sans-serif }
main { max-width: 560px; margin: 64px auto; padding: 32px; background: #FFF; border: 1px solid #E7E8EE;
       border-top: 4px solid #FF616A; border-radius: 8px }
h1 { margin: 0 0 16px; font-size: 22px }
</style>
<main><h1>%s</h1><p>%s</p></main>
)";

} // namespace

void AddWebPages(httplib::Server& server) {
    for (const Page& page : kPages) {
        // Only a reference is kept, which stays valid because the table is static.
        server.Get(page.path, [&page](const httplib::Request&, httplib::Response& response) {
            response.set_content(base::Format(kFrame, page.title, page.title, page.text), "text/html; charset=utf-8");
        });
    }
}

} // namespace sim
