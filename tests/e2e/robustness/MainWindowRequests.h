// What the main window asks the service for after a login, by path: the tests of bad replies spoil these together, or
// keep them apart from a feature window's own.
#pragma once

namespace test {

inline constexpr const char* kMainWindowPaths[] = {
    "/tsr/information/post/messageList",
    "/tsr/pad/post/findP2pInfo",
    "/tsr/resource/post/findUserNoticePage",
    "/tsr/pad/post/findPadStatisticInfoNew",
    "/tsr/resource/post/getInformationList",
    "/tsr/information/post/checkUserProtocol",
    "/tsr/resource/post/ad",
    "/tsr/config/get/configValue",
    "/tsr/pad/post/padGradeCount",
    "/tsr/user/post/findUser",
    "/tsr/assets/post/findUserAssets",
    "/tsr/information/post/rbcWaitReceiveList",
    "/tsr/activity/post/findSigninTask",
    "/tsr/resource/post/panEntrance",
    "/tsr/pad/post/padCount",
    "/tsr/pad/post/expirePadList",
    "/tsr/resource/post/getCustomerServiceAddress",
    "/tsr/resource/post/goodsList",
    "/tsr/resource/post/findFreeAccelerator",
    "/tsr/pad/post/listExpiringSoonPadInfo",
};

} // namespace test
