#include "player/ErrorTexts.h"

#include <algorithm>
#include <string_view>

namespace player {
namespace {

enum class Code { Omitted, Appended };

struct ErrorText {
    int first;
    int last;
    std::string_view text;
    Code code = Code::Omitted;
};

constexpr std::string_view kReconnect = "连接云手机失败，请重连或联系客服。错误码:";
constexpr int kRefusalCategory = 3;

// The first row that holds a code applies.
constexpr ErrorText kErrorTexts[] = {
    {0x10001, 0x10005, kReconnect, Code::Appended},
    {0x10006, 0x10006, "正在重新连接云手机"},
    {0x10000, 0x1FFFF, "未知错误"},

    {0x2000A, 0x2000A, "版本过低"},
    {0x20001, 0x20012, kReconnect, Code::Appended},
    {0x20000, 0x2FFFF, "连接云手机失败，请重连或联系客服。"},

    {0x30005, 0x30005, "云手机被其他客户端控制，若非本人操作，请及时修改密码"},
    {0x30006, 0x30006, "长时间无操作自动为您切换到后台运行"},
    {0x30008, 0x30008, "云手机已被禁用。错误码:196616"},
    {0x30009, 0x30009, "连接云手机失败，请刷新当前界面重试或联系客服。错误码:196617"},
    {0x3000A, 0x3000A, "无法控制不属于你的云手机。错误码:196618"},
    {0x3000B, 0x3000B, "控制失败，云手机已过期，请刷新当前界面。错误码:196619"},
    {0x3000C, 0x3000C, "云手机出现故障，请联系客服。错误码:196620"},
    {0x3000D, 0x3000D, "会话超时，请重新登录"},
    {0x3000E, 0x3000E, "云手机正在维护中，请关注维护通知。"},
    {0x3000F, 0x3000F, "控制失败，云手机授权已结束。错误码:196623"},
    {0x30012, 0x30012, "云手机的剩余控制时间不足,请联系客服"},
    {0x30064, 0x30064, "文本复制到云手机失败，错误码:196708"},
    {0x30001, 0x3001F, kReconnect, Code::Appended},

    {0x40095, 0x40095, "接收握手包超时"},
    {0x40096, 0x40096, "接收到的握手包为空"},
    {0x40000, 0x4FFFF, "System call error"},
};

} // namespace

std::string DisconnectText(int code, UnknownRefusal wording) {
    const std::string number = std::to_string(code);
    const auto* row = std::ranges::find_if(
        kErrorTexts, [code](const ErrorText& entry) { return entry.first <= code && code <= entry.last; });
    if (row != std::end(kErrorTexts))
        return std::string(row->text) + (row->code == Code::Appended ? number : "");
    if (code >> 16 != kRefusalCategory)
        return "连接云手机失败，请重连或联系客服。错误码: " + number;
    return wording == UnknownRefusal::WithCode ? "播放失败 错误码:" + number : "播放失败";
}

} // namespace player
