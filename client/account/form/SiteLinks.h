// The pages of the service's web site that the account forms link to. UI thread.
#pragma once

#include "base/Process.h"
#include "service/Interface.h"
#include "uikit/controls/Control.h"

namespace site {

inline constexpr char kHome[] = "/";
inline constexpr char kUserAgreement[] = "/termofservice/general-userusage-protocol.htm";
inline constexpr char kPrivacyStatement[] = "/termofservice/general-ysxy.htm";
inline constexpr char kUserCentre[] = "/user/index.html";

// A click opens the page in the user's browser.
inline void LinkTo(ui::CControlUI* button, const char* path) {
    button->OnClick([path] { base::OpenLink(util::Interface::GetBaseUrl(ServiceBase::Site) + path); });
}

} // namespace site
