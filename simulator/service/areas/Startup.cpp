#include "base/Crypto.h"
#include "simulator/service/areas/Areas.h"

namespace sim {
namespace {

using base::JsonObject;

Answer DomainRule(Call& call) {
    return Answer::Ok(
        JsonObject({{"threshold", call.world.Knob("failOverThreshold", 3)},
                    {"domains", JsonObject({{"api", call.world.knobs.get("spareDomains", Json::arrayValue)}})}}));
}

Answer CheckNewVersion(Call& call) {
    const World& world = call.world;
    return Answer::Ok(
        JsonObject({{"isNewClient", 0},
                    {"updateMust", world.Knob("updateMust", 0)},
                    {"updateUrl", call.addresses.service + "/download/TessaruneSetup.exe"},
                    // The same for the same computer, as an installation's id would be.
                    {"uuid", util::algorithm::CalcStringMD5(call.Param("mac") + call.Param("cpuMessage"))},
                    {"versionCode", world.Knob("versionCode", call.Param("v"))},
                    {"versionDesc", world.Knob<std::string>("versionDesc", "1. 画面更流畅\n2. 修复已知问题")}}));
}

Json::Value ConfigItem(const std::string& code, const std::string& value) {
    return JsonObject({{"configCode", code}, {"configValue", value}});
}

Answer Configs(Call& call) {
    Json::Value items(Json::arrayValue);
    for (const std::string& code : call.List("configCodes")) {
        if (const auto item = call.world.config.find(code); item != call.world.config.end())
            items.append(ConfigItem(code, item->second));
    }
    return Answer::Ok(items);
}

Answer ConfigValue(Call& call) {
    const auto item = call.world.config.find(call.Param("configCode"));
    return Answer::Ok(ConfigItem(call.Param("configCode"), item == call.world.config.end() ? "" : item->second));
}

Json::Value Platform(const char* padType, std::initializer_list<const char*> grades) {
    Json::Value list(Json::arrayValue);
    for (const char* grade : grades)
        list.append(JsonObject({{"padGrade", grade}, {"pcPadIconJson", "[]"}}));
    return JsonObject({{"padType", padType}, {"padGradeResponseVos", list}});
}

Answer PadGrades(Call&) {
    return Answer::Ok(base::ToJson(
        std::vector{Platform("ANDROID", {"0", "1", "2", "3", "4", "5", "6", "7"}), Platform("IOS", {"1", "5"})}));
}

} // namespace

Routes StartupRoutes() {
    return {
        {Route::Get, "/tsr/config/get/domainRule", Route::Signature, DomainRule},
        {Route::Post, "/tsr/market/post/checkNewVersion", Route::Signature, CheckNewVersion},
        {Route::Get, "/tsr/config/get/selectByConfigCodes", Route::Signature, Configs},
        {Route::Get, "/tsr/config/get/configValue", Route::Signature, ConfigValue},
        {Route::Post, "/tsr/resource/post/listGlobalPadGrades", Route::Signature, PadGrades},
        {Route::Get, "/runeauth/ad/getAd.html", Route::Nothing, Accept},
        {Route::Post, "/report/events", Route::Nothing, Accept},
        {Route::Post, "/monitor/MetricPush", Route::Nothing, Accept},
    };
}

} // namespace sim
