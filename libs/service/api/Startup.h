// The requests that the client sends before anybody has logged in.
#pragma once

#include "service/DomainFailOver.h"
#include "service/Request.h"

struct VersionInfo {
    bool isNewClient = false;
    bool updateMust = false;
    std::string updateUrl;
    // The id of this installation.
    std::string uuid;
    // Three numbers with dots between them.
    std::string versionCode;
    std::string versionDesc;
    std::string simulatorFullPackageUrl;

    void Fields(auto& field) {
        field("isNewClient", isNewClient);
        field("updateMust", updateMust);
        field("updateUrl", updateUrl);
        field("uuid", uuid);
        field("versionCode", versionCode);
        field("versionDesc", versionDesc);
        field("simulatorFullPackageUrl", simulatorFullPackageUrl);
    }
};

struct PadGradeReply {
    std::string padGrade;
    // JSON text: an array of {"url", "scale"}.
    std::optional<std::string> pcPadIconJson;

    void Fields(auto& field) {
        field("padGrade", padGrade);
        field("pcPadIconJson", pcPadIconJson);
    }
};

struct PlatformGrades {
    std::string padType;
    std::vector<PadGradeReply> padGradeResponseVos;

    void Fields(auto& field) {
        field("padType", padType);
        field("padGradeResponseVos", padGradeResponseVos);
    }
};

namespace api {

// Puts the rule into force.
Request<DomainRule> RequestDomainRule();
// Also tells the service about this installation.
Request<VersionInfo> RequestCheckNewVersion();
Request<std::vector<PlatformGrades>> RequestPadGrades();
// Tells the service that the login page's advert slot is shown; the reply has no reader.
Request<> RequestLoginAd();

} // namespace api
