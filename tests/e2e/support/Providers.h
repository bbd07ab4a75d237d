// The outside logins that the login page offers, as a user finds them: their button, the window that opens, the
// simulator's page in it and the colour that the page is drawn in.
#pragma once

#include "driver/Screenshot.h"

namespace test {

struct Provider {
    const char* button;
    const char* window;
    const char* page;
    driver::Rgb colour;
};

constexpr Provider kWeChat{"btn_login_weixin", "WeChatLoginUI", "web_weixin", 0x07A854};
constexpr Provider kQQ{"btn_login_qq", "QQLoginUI", "web_qq", 0x1296DB};
constexpr Provider kBaidu{"btn_login_baidu", "BaiduLoginUI", "web_baidu", 0x2932E1};

} // namespace test
