// The requests that decide what the main window offers after a login.
#pragma once

#include "service/MemberData.h"
#include "service/Request.h"

struct ProtocolLink {
    std::string protocolName;
    std::string protocolUrl;

    void Fields(auto& field) {
        field("protocolName", protocolName);
        field("protocolUrl", protocolUrl);
    }
};

// A change to the user agreements.
struct UserProtocol {
    int messageId = 0;
    std::string title;
    std::string content;
    int isNeedConfirm = 0;
    std::vector<ProtocolLink> protocolDtos;

    void Fields(auto& field) {
        field("messageId", messageId);
        field("title", title);
        field("content", content);
        field("isNeedConfirm", isNeedConfirm);
        field("protocolDtos", protocolDtos);
    }
};

using UserProtocolList = std::vector<UserProtocol>;

struct CloudDiskEntrance {
    bool panDisplayFlag = false;
    int panDisplayPadCount = 0;
    int panState = 0;
    bool signFlag = false;
    int64_t expireTime = 0;
    // A notice is due, with this text.
    bool popFlag = false;
    std::string popContent;

    void Fields(auto& field) {
        field("panDisplayFlag", panDisplayFlag);
        field("panDisplayPadCount", panDisplayPadCount);
        field("panState", panState);
        field("signFlag", signFlag);
        field("expireTime", expireTime);
        field("popFlag", popFlag);
        field("popContent", popContent);
    }
};

struct SpeedFreePackageInfo {
    // Minutes.
    int acceleratorTime = 0;
    // 0: not granted.
    int receiveStatus = 0;

    void Fields(auto& field) {
        field("acceleratorTime", acceleratorTime);
        field("receiveStatus", receiveStatus);
    }
};

namespace api {

// Marks the request that follows a login, among later ones of its kind.
constexpr char kLoginTag[] = "login";

Request<UserProtocolList> RequestCheckUserProtocol();
Request<CloudDiskEntrance> RequestPanEntrance();
Request<SpeedFreePackageInfo> RequestFindFreeAccelerator();
Request<> RequestCustomerServiceAddress();

} // namespace api
