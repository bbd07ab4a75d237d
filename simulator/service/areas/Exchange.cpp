// Exchanging devices for new ones: the apps installed on them, the systems and areas on offer, the exchange that gives
// a device a new code and id, and the lossless exchange that first checks and, once confirmed, starts the move.
//
// Device members that steer it: "installedApps" (the apps of request 22, a few by default), "renewalRoms" and
// "renewalAreas" (what request 144 offers), "losslessAvailable", and "exchangeRefusal" (the reason of a refusal).
#include "simulator/service/areas/Areas.h"

#include <set>

namespace sim {
namespace {

using base::JsonField;
using base::JsonObject;

constexpr int kLosslessRenewalState = 6;
constexpr int kFirstNewPadId = 900000;
constexpr int kFirstRenewalId = 5000;

struct Exchanges {
    int lastPadId = kFirstNewPadId;
    int lastRenewalId = kFirstRenewalId;
};

struct DefaultApp {
    const char* name;
    const char* packageName;
    int icon;
};

constexpr DefaultApp kDefaultApps[] = {
    {"微信", "com.tencent.mm", 1},
    {"王者荣耀", "com.tencent.tmgp.sgame", 2},
    {"抖音", "com.ss.android.ugc.aweme", 3},
};

Json::Value DefaultApps(const Call& call, const Device& device) {
    Json::Value apps(Json::arrayValue);
    for (const DefaultApp& app : kDefaultApps) {
        apps.append(JsonObject({{"padId", device["padId"]},
                                {"name", app.name},
                                {"packageName", app.packageName},
                                {"iconUrl", call.addresses.service + "/market/icon?id=" + std::to_string(app.icon)}}));
    }
    return apps;
}

Answer InstalledApps(Call& call) {
    Json::Value list(Json::arrayValue);
    for (Device* device : call.OwnDevices("padId", "padIds")) {
        const Json::Value& own = (*device)["installedApps"];
        for (const Json::Value& app : own.isArray() ? own : DefaultApps(call, *device))
            list.append(app);
    }
    return Answer::Ok(list);
}

// What all the devices offer together, each entry once.
Answer RenewalOptions(Call& call) {
    const std::vector<Device*> devices = call.OwnDevices("padCode", "padCodes");
    if (devices.empty())
        return NoSuchDevice();
    Json::Value roms(Json::arrayValue);
    Json::Value areas(Json::arrayValue);
    std::set<int> romIds;
    std::set<int> areaIds;
    bool lossless = false;
    for (const Device* device : devices) {
        for (const Json::Value& rom : (*device)["renewalRoms"]) {
            if (romIds.insert(JsonField<int>(rom, "renewalSysRomConfigId")).second)
                roms.append(rom);
        }
        for (const Json::Value& area : (*device)["renewalAreas"]) {
            if (areaIds.insert(JsonField<int>(area, "areaIdcId")).second)
                areas.append(area);
        }
        lossless = lossless || JsonField<bool>(*device, "losslessAvailable");
    }
    return Answer::Ok(JsonObject({{"romList", roms}, {"areaIdcList", areas}, {"losslessAvailable", lossless}}));
}

Json::Value Outcome(const Device& device, bool result, const std::string& reason) {
    return JsonObject({{"padCode", device["padCode"]},
                       {"padId", device["padId"]},
                       {"result", result},
                       {"reason", reason},
                       {"romVersion", device["romVersion"]},
                       {"grade", device["padGrade"]}});
}

// A new device in place of the old: the same user's entry, with a new code and id.
Json::Value Exchange(Call& call, Device& device) {
    const std::string refusal = JsonField<std::string>(device, "exchangeRefusal");
    if (!refusal.empty())
        return Outcome(device, false, refusal);
    Json::Value outcome = Outcome(device, true, "");
    const int padId = ++call.world.State<Exchanges>().lastPadId;
    const std::string padCode = "EX" + std::to_string(padId);
    outcome["newPadId"] = padId;
    outcome["newPadCode"] = padCode;
    outcome["newRomVersion"] = call.Param("roms").empty() ? device["romVersion"] : Json::Value(call.Param("roms"));
    outcome["newPackageNames"] = call.Param("packageNames");
    device["padId"] = padId;
    device["padCode"] = padCode;
    device["padName"] = padCode;
    return outcome;
}

Json::Value CheckLossless(const Device& device) {
    return Outcome(device, JsonField<bool>(device, "losslessAvailable"), "");
}

// The move that request 145 then reports, until it ends.
Json::Value StartLossless(Call& call, Device& device) {
    if (!JsonField<bool>(device, "losslessAvailable"))
        return Outcome(device, false, "当前云手机不支持无损更换");
    device["showStatus"] = kLosslessRenewalState;
    device["losslessRenewalId"] = ++call.world.State<Exchanges>().lastRenewalId;
    device["losslessState"] = 0;
    return Outcome(device, true, "");
}

Answer Renewal(Call& call) {
    const std::vector<Device*> devices = call.OwnDevices("padCode", "padCodes");
    if (devices.empty())
        return NoSuchDevice();
    const std::string type = call.Param("renewalType");
    const bool confirmed = call.Param("losslessConfirm") == "true";
    if (type == "3" && !confirmed) {
        if (const int code = call.world.Knob<int>("losslessCheck"); code != 0)
            return Answer::Error(code, code == 1106220 ? "云手机正在忙碌，迁移将在空闲后开始，是否继续？"
                                                       : "数据迁移期间云手机将不可用，是否继续？");
    }
    Json::Value results(Json::arrayValue);
    for (Device* device : devices) {
        if (type == "2")
            results.append(Exchange(call, *device));
        else if (type == "3")
            results.append(confirmed ? StartLossless(call, *device) : CheckLossless(*device));
        else
            return Answer::Error(kBadParameter, "参数错误");
    }
    return Answer::Ok(JsonObject({{"resultPadInfos", results}}));
}

} // namespace

Routes ExchangeRoutes() {
    return {
        {Route::Post, "/tsr/pad/post/installAppList", Route::SignedSession, InstalledApps},
        {Route::Post, "/tsr/pad/post/getRenewalConditionalOptions", Route::SignedSession, RenewalOptions},
        {Route::Post, "/tsr/pad/post/renewal", Route::SignedSession, Renewal},
    };
}

} // namespace sim
