// The requests of a login through WeChat, QQ or Baidu.
#pragma once

#include "service/api/Login.h"

struct ThirdLoginUrl {
    std::string url;

    void Fields(auto& field) { field("url", url); }
};

namespace api {

// The provider's authorisation page.
Request<ThirdLoginUrl> RequestThirdLoginUrl(LoginKind kind);
// Redeems the code with which Baidu's page ended.
Request<CheckLoginInfo> RequestBaiduLogin(const std::string& code);

} // namespace api
