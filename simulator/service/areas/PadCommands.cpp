#include "base/Text.h"
#include "base/Time.h"
#include "simulator/service/areas/Areas.h"

namespace sim {
namespace {

using base::JsonField;
using base::JsonObject;

constexpr int kNameRefused = 1106019;
constexpr int kCannotCancel = 1106225;
constexpr size_t kLongestName = 32;
constexpr int kRestartMs = 3000;

Answer UpdatePadName(Call& call) {
    Device* device = call.OwnDevice("padCode", call.Param("padCode"));
    if (!device)
        return NoSuchDevice();
    const std::string name = call.Param("padName");
    if (name.empty() || base::TextUnits(name) > kLongestName)
        return Answer::Error(kNameRefused, "名称不符合要求，请重新输入");
    (*device)["padName"] = name;
    return Answer::Ok();
}

Answer AddPadToGroup(Call& call) {
    const std::vector<Device*> devices = call.OwnDevices("userPadId", "userPadIds");
    for (Device* device : devices)
        (*device)["groupId"] = call.Number("groupId");
    return devices.empty() ? NoSuchDevice() : Answer::Ok();
}

// `mark` is 1 in the records until World::Settle finds the restart over.
Answer Restart(Call& call, const char* mark, const char* message) {
    const std::vector<Device*> devices = call.OwnDevices("padId", "padIds");
    for (Device* device : devices) {
        (*device)[mark] = 1;
        (*device)["restartEndTime"] = CommonUtil::GetTimeStampMs() + call.world.Knob("restartMs", kRestartMs);
        call.afterUnlock.emplace_back(
            [&phones = call.phones, padCode = JsonField<std::string>(*device, "padCode")] { phones.Restart(padCode); });
    }
    return devices.empty() ? NoSuchDevice() : Answer::Ok(Json::objectValue, message);
}

Answer PadReboot(Call& call) {
    if (call.Param("depthInfoId").empty() && call.Param("migrationReceipt").empty())
        return Restart(call, "rebootStatus", "云手机正在重启，请稍候");
    return Restart(call, "depthRestartStatus", "云手机正在深度重启，请稍候");
}

Answer PadReset(Call& call) {
    return Restart(call, "rebootStatus", "云手机正在恢复出厂设置，请稍候");
}

Answer CheckDepthRestart(Call& call) {
    const Device* device = call.OwnDevice("padId", call.Param("padId"));
    if (!device)
        return NoSuchDevice();
    return Answer::Ok(JsonObject(
        {{"depthStatus", JsonField(*device, "depthStatus", 1)}, {"depthInfoId", "D" + call.Param("padId")}}));
}

Answer RebootStatus(Call& call) {
    return Answer::Ok(ListOf(call.OwnDevices("padCode", "padCodes"), [](const Device& device) {
        return Pick(device, {"padCode", "rebootStatus"});
    }));
}

// The devices with "replaceable" set, which a test gives them.
Answer RenewPadList(Call& call) {
    Json::Value list(Json::arrayValue);
    for (const Device* device : call.OwnDevices()) {
        if (!JsonField(*device, "replaceable", false))
            continue;
        Json::Value& candidate = list.append(Pick(*device, {"padCode", "padId", "expireTime"}));
        candidate["userPadName"] = (*device)["padName"];
        candidate["padStatus"] = std::to_string(JsonField(*device, "padStatus", 1));
    }
    return Answer::Ok(list);
}

Answer AddFaultTag(Call& call) {
    const std::vector<Device*> devices = call.OwnDevices("userPadId", "userPadIds");
    for (Device* device : devices)
        (*device)["faultTagged"] = true;
    return devices.empty() ? NoSuchDevice() : Answer::Ok(Json::objectValue, "提交成功");
}

// The replacement keeps the code, and is healthy.
Answer ReplacePad(Call& call) {
    Device* device = call.OwnDevice("padCode", call.Param("padCode"));
    if (!device)
        return NoSuchDevice();
    device->removeMember("replaceable");
    (*device)["padStatus"] = 1;
    (*device)["showStatus"] = 0;
    (*device)["isShowPadRenewalBtn"] = "0";
    return Answer::Ok(Json::objectValue, "更换成功");
}

// A device that is moving has "showStatus" 6 and a "losslessRenewalId".
Answer CancelLosslessRenewal(Call& call) {
    Device* device = call.OwnDevice("losslessRenewalId", call.Param("losslessRenewalId"));
    if (!device)
        return Answer::Error(kCannotCancel, "当前状态不能取消");
    (*device)["showStatus"] = 0;
    device->removeMember("losslessRenewalId");
    return Answer::Ok();
}

Answer RetryLosslessRenewal(Call& call) {
    return call.OwnDevice("losslessRenewalId", call.Param("losslessRenewalId")) ? Answer::Ok() : NoSuchDevice();
}

} // namespace

Routes PadCommandRoutes() {
    return {
        {Route::Post, "/tsr/pad/post/updatePadName", Route::SignedSession, UpdatePadName},
        {Route::Post, "/tsr/pad/post/addPad2Group", Route::SignedSession, AddPadToGroup},
        {Route::Post, "/tsr/pad/post/padReboot", Route::SignedSession, PadReboot},
        {Route::Post, "/tsr/pad/post/padReset", Route::SignedSession, PadReset},
        {Route::Post, "/tsr/pad/post/checkDepthRestart", Route::SignedSession, CheckDepthRestart},
        {Route::Post, "/tsr/pad/post/rebootStatus", Route::SignedSession, RebootStatus},
        {Route::Post, "/tsr/pad/post/losslessRenewalCancel", Route::SignedSession, CancelLosslessRenewal},
        {Route::Post, "/tsr/pad/post/losslessRenewalRetry", Route::SignedSession, RetryLosslessRenewal},
        {Route::Post, "/tsr/pad/post/renewPadList", Route::SignedSession, RenewPadList},
        {Route::Post, "/tsr/pad/post/addFaultTag", Route::SignedSession, AddFaultTag},
        {Route::Post, "/runelogin/pad/renewalPad.html", Route::Session, ReplacePad},
    };
}

} // namespace sim
