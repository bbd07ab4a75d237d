// The records of exchanging devices for new ones and of the app market that chooses the apps they keep. Plain values;
// any thread.
#pragma once

#include <string>
#include <vector>

// An app installed on a device.
struct PadAppInfo {
    int padId = 0;
    std::string name;
    std::string iconUrl;
    std::string packageName;

    void Fields(auto& field) {
        field("padId", padId);
        field("name", name);
        field("iconUrl", iconUrl);
        field("packageName", packageName);
    }
};

// A system image that the new devices may get, and the areas that offer it.
struct RenewalRomInfo {
    int renewalSysRomConfigId = 0;
    std::string padGrade;
    std::string romVersion;
    std::string padTypeName;
    std::vector<int> supportAreaIdcIdList;

    void Fields(auto& field) {
        field("renewalSysRomConfigId", renewalSysRomConfigId);
        field("padGrade", padGrade);
        field("romVersion", romVersion);
        field("padTypeName", padTypeName);
        field("supportAreaIdcIdList", supportAreaIdcIdList);
    }
};

// A data-centre area, and the images that it offers.
struct RenewalAreaIdcInfo {
    int areaIdcId = 0;
    std::string area;
    // Sent back as it stands.
    std::string idcIds;
    std::vector<int> supportRenewalSysRomConfigIdList;

    void Fields(auto& field) {
        field("areaIdcId", areaIdcId);
        field("area", area);
        field("idcIds", idcIds);
        field("supportRenewalSysRomConfigIdList", supportRenewalSysRomConfigIdList);
    }
};

struct RenewalCdlOptInfo {
    std::vector<RenewalRomInfo> romList;
    std::vector<RenewalAreaIdcInfo> areaIdcList;
    // Whether any of the devices can move its data to its replacement.
    bool losslessAvailable = false;

    void Fields(auto& field) {
        field("romList", romList);
        field("areaIdcList", areaIdcList);
        field("losslessAvailable", losslessAvailable);
    }
};

// One device's outcome of an exchange or of a lossless check.
struct RenewalInfo {
    std::string padCode;
    std::string newPadCode;
    std::string reason;
    bool result = false;
    int newPadId = 0;
    int padId = 0;
    std::string romVersion;
    std::string padGrade;
    std::string grade;
    std::string newRomVersion;
    std::string newPadGrade;
    std::string newPackageNames;

    void Fields(auto& field) {
        field("padCode", padCode);
        field("newPadCode", newPadCode);
        field("reason", reason);
        field("result", result);
        field("newPadId", newPadId);
        field("padId", padId);
        field("romVersion", romVersion);
        field("padGrade", padGrade);
        field("grade", grade);
        field("newRomVersion", newRomVersion);
        field("newPadGrade", newPadGrade);
        field("newPackageNames", newPackageNames);
    }
};

struct RenewalResults {
    std::vector<RenewalInfo> resultPadInfos;

    void Fields(auto& field) { field("resultPadInfos", resultPadInfos); }
};

// An app of the market.
struct GameInfo {
    std::string gameAppName;
    std::string packageName;
    std::string gameImage;

    bool operator==(const GameInfo& other) const {
        return gameAppName == other.gameAppName && packageName == other.packageName;
    }

    void Fields(auto& field) {
        field("gameAppName", gameAppName);
        field("packageName", packageName);
        field("gameImage", gameImage);
    }
};

struct HotSearchItem {
    int id = 0;
    std::string searchName;

    void Fields(auto& field) {
        field("id", id);
        field("searchName", searchName);
    }
};
