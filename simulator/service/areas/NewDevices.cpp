#include "base/Text.h"
#include "base/Time.h"
#include "simulator/service/areas/Areas.h"

#include <random>

namespace sim {
namespace {

using base::JsonField;
using base::JsonObject;

constexpr int kRestartMs = 3000;
constexpr int kFailed = 2;

struct CatalogueModel {
    const char* brandName;
    const char* manufacturerName;
    std::initializer_list<const char*> models;
};

// What a change may draw. The list also holds each device's own brand and model.
const CatalogueModel kCatalogue[] = {
    {"小米", "Xiaomi", {"Mi 10", "Redmi K40", "Mi 11 Ultra"}},
    {"华为", "HUAWEI", {"P40", "Mate 40 Pro"}},
    {"OPPO", "OPPO", {"Reno5", "Find X3"}},
    {"vivo", "vivo", {"X60"}},
};

// The seven members that make a phone's identity, as the records hold them.
constexpr std::array kIdentity{"imei", "androidId", "wifiMac", "serial", "brandName", "modelName", "manufacturerName"};

struct Draws {
    std::mt19937 random{std::random_device{}()};
};

std::string Digits(std::mt19937& random, int count) {
    std::string digits;
    for (int i = 0; i < count; ++i)
        digits += static_cast<char>('0' + random() % 10);
    return digits;
}

std::string Hex(std::mt19937& random, int count, const char* separator = "", int group = 0) {
    std::string hex;
    for (int i = 0; i < count; ++i) {
        if (group && i && i % group == 0)
            hex += separator;
        hex += "0123456789abcdef"[random() % 16];
    }
    return hex;
}

Json::Value Identity(const Device& device) {
    Json::Value identity(Json::objectValue);
    for (const char* name : kIdentity)
        identity[name] = JsonField<std::string>(device, name);
    return identity;
}

Json::Value Result(const Device& device, int status, const std::string& text) {
    return JsonObject({{"padId", device["padId"]},
                       {"renewStatus", status},
                       {"renewResult", text},
                       {"padInfo", status == 0 ? Identity(device) : Json::Value()}});
}

void Restart(Call& call, Device& device) {
    device["rebootStatus"] = 1;
    device["restartEndTime"] = CommonUtil::GetTimeStampMs() + call.world.Knob("restartMs", kRestartMs);
    call.afterUnlock.emplace_back(
        [&phones = call.phones, padCode = JsonField<std::string>(device, "padCode")] { phones.Restart(padCode); });
}

// A test makes a device refuse with "renewRefusal", {"status", "text"}.
std::optional<Json::Value> Refusal(const Device& device) {
    const Json::Value& refusal = base::JsonMember(device, "renewRefusal");
    if (!refusal.isObject())
        return std::nullopt;
    return Result(device, JsonField(refusal, "status", kFailed), JsonField<std::string>(refusal, "text"));
}

void DrawModel(Call& call, Device& device, std::mt19937& random) {
    if (!call.Param("modelName").empty()) {
        for (const char* name : {"brandName", "modelName", "manufacturerName"})
            device[name] = call.Param(name);
        return;
    }
    const CatalogueModel& brand = kCatalogue[random() % std::size(kCatalogue)];
    device["brandName"] = brand.brandName;
    device["manufacturerName"] = brand.manufacturerName;
    device["modelName"] = *(brand.models.begin() + random() % brand.models.size());
}

Answer RenewPadInfo(Call& call) {
    std::mt19937& random = call.world.State<Draws>().random;
    const std::vector<std::string> codes = call.List("infoCodes");
    const auto named = [&codes](const char* code) { return std::ranges::find(codes, code) != codes.end(); };
    Json::Value results(Json::arrayValue);
    for (Device* device : call.OwnDevices("padId", "padIds")) {
        if (std::optional<Json::Value> refusal = Refusal(*device)) {
            results.append(std::move(*refusal));
            continue;
        }
        if (named("imei"))
            (*device)["imei"] = "86" + Digits(random, 13);
        if (named("androidId"))
            (*device)["androidId"] = Hex(random, 16);
        if (named("wifiMac"))
            (*device)["wifiMac"] = "02:" + Hex(random, 10, ":", 2);
        if (named("serial"))
            (*device)["serial"] = "SN" + Hex(random, 10);
        if (named("phoneModel"))
            DrawModel(call, *device, random);
        if (call.Param("reboot") == "1")
            Restart(call, *device);
        results.append(Result(*device, 0, "一键新机成功，云手机正在重启"));
    }
    return results.empty() ? NoSuchDevice() : Answer::Ok(results);
}

Answer BatchUpdatePadInfo(Call& call) {
    const std::optional<Json::Value> data = base::ParseJson(call.Param("infoData"));
    const Json::Value& list = data ? base::JsonMember(*data, "infoList") : Json::Value::nullSingleton();
    if (!list.isArray() || list.empty())
        return Answer::Error(kBadParameter, "参数错误");
    Json::Value results(Json::arrayValue);
    for (const Json::Value& entry : list) {
        Device* device = call.OwnDevice("padId", std::to_string(JsonField<int64_t>(entry, "padId")));
        if (!device)
            continue;
        if (std::optional<Json::Value> refusal = Refusal(*device)) {
            results.append(std::move(*refusal));
            continue;
        }
        for (const char* name : kIdentity)
            (*device)[name] = JsonField<std::string>(entry, name);
        if (JsonField<int>(*data, "isReboot") == 1)
            Restart(call, *device);
        results.append(Result(*device, 0, "恢复成功，云手机正在重启"));
    }
    return results.empty() ? NoSuchDevice() : Answer::Ok(results);
}

Answer PhoneInfo(Call& call) {
    const Device* device = call.OwnDevice("padId", call.Param("padId"));
    return device ? Answer::Ok(Identity(*device)) : NoSuchDevice();
}

Json::Value Brand(int id, const std::string& name, const std::string& manufacturer) {
    return JsonObject({{"brandId", id},
                       {"brandName", name},
                       {"brandDesc", ""},
                       {"manufacturerId", id},
                       {"manufacturerName", manufacturer},
                       {"models", Json::arrayValue}});
}

void AddModel(Json::Value& brand, const std::string& name) {
    for (const Json::Value& model : brand["models"]) {
        if (model["modelName"] == name)
            return;
    }
    const int id = brand["brandId"].asInt() * 100 + static_cast<int>(brand["models"].size());
    brand["models"].append(JsonObject({{"modelId", id}, {"modelName", name}, {"modelDesc", ""}}));
}

// The catalogue, the brand and model of each of the user's devices, one brand without a name and one model whose id
// is no number.
Answer MobileModelList(Call& call) {
    Json::Value brands(Json::arrayValue);
    const auto brandNamed = [&brands](const std::string& name, const std::string& manufacturer) -> Json::Value& {
        for (Json::Value& brand : brands) {
            if (brand["brandName"] == name)
                return brand;
        }
        return brands.append(Brand(static_cast<int>(brands.size()) + 1, name, manufacturer));
    };
    for (const CatalogueModel& entry : kCatalogue) {
        Json::Value& brand = brandNamed(entry.brandName, entry.manufacturerName);
        for (const char* model : entry.models)
            AddModel(brand, model);
    }
    for (const Device* device : call.OwnDevices()) {
        const auto name = JsonField<std::string>(*device, "brandName");
        if (!name.empty())
            AddModel(brandNamed(name, JsonField<std::string>(*device, "manufacturerName")),
                     JsonField<std::string>(*device, "modelName"));
    }
    brands[0]["models"].append(JsonObject({{"modelId", "X1"}, {"modelName", "无编号"}}));
    brands.append(Brand(static_cast<int>(brands.size()) + 1, "", ""));
    AddModel(brands[brands.size() - 1], "无名");
    return Answer::Ok(brands);
}

} // namespace

Routes NewDeviceRoutes() {
    return {
        {Route::Post, "/tsr/pad/post/phoneInfo", Route::SignedSession, PhoneInfo},
        {Route::Post, "/tsr/pad/post/mobileModelList", Route::SignedSession, MobileModelList},
        {Route::Post, "/tsr/pad/post/renewPadInfo", Route::SignedSession, RenewPadInfo},
        {Route::Post, "/tsr/pad/post/batchUpdatePadInfo", Route::SignedSession, BatchUpdatePadInfo},
    };
}

} // namespace sim
