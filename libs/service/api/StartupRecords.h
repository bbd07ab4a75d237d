// The records in which the service answers the requests before anybody has logged in. No Win32, no stores; any
// thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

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
