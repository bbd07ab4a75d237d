/*
 * Answers the client's questions about a user's devices: the paged list, a single device, counts
 * by state or grade, and the progress of a data move. A handler takes pointers to the user's
 * devices from the call, narrows that vector, and turns what is left into JSON rows through
 * Describe or Pick. The list and the single device go on through WithControlLists, which adds the
 * local ports a client connects to. LosslessProgress is the one handler here that writes to a
 * device; the others work on const references or copies. PadRoutes ties the handlers to their
 * paths.
 */
#include "base/Time.h"
#include "simulator/service/areas/Areas.h"

#include <algorithm>

namespace sim {
namespace {

using base::JsonField;
using base::JsonObject;

// The record as a client gets it, with the members that follow from the others.
Json::Value Describe(const Call& call, Device device) {
    // A device whose time has run out gets 0 here, so neither of the two durations below can turn
    // negative.
    const int64_t left = std::max<int64_t>(JsonField<int64_t>(device, "expireTime") - CommonUtil::GetTimeStampMs(), 0);
    device["showStatus"] = base::ToJson(StateOf(device));
    device["leftTime"] = util::time::FormatDuration(left / 1000);
    // Integer division drops the started part: one and a half times kDayMs gives 1, and anything
    // shorter than kDayMs gives 0.
    device["leftOnlineTime"] = left / kDayMs;
    device["uploadServer"] = UploadServerOf(call, device);
    // The device came in by value, so the stored record keeps its owner. The member goes last,
    // after StateOf and UploadServerOf have seen the record with it.
    device.removeMember("userId");
    return device;
}

// The optional entry holds settings that travel beside the address, as the capture settings do;
// without it the entry has just the address and port. The information list has exactly one
// element.
Json::Value ControlItem(const Json::Value& code, int port, Json::Value entry = Json::objectValue) {
    entry["controlIp"] = "127.0.0.1";
    entry["controlPort"] = port;
    return JsonObject({{"controlCode", code}, {"controlInfoList", base::ToJson(std::vector{entry})}});
}

// Takes a half-built response by value and returns it with both lists added, in the order of the
// devices given.
Json::Value WithControlLists(const Call& call, const std::vector<Device*>& devices, Json::Value response) {
    // Frame numbers are sent as integers, bitrate and resolution as strings. A client that reads
    // them by type depends on that difference.
    const Json::Value capture = JsonObject({{"fps", 5}, {"gop", 25}, {"bitrate", "512"}, {"resolution", "4"}});
    // Both members start as empty arrays, so they are present as arrays even when there are no
    // devices or the previews are switched off.
    response["controlList"] = response["captureControlList"] = Json::arrayValue;
    std::vector<std::string> padCodes;
    for (const Device* device : devices)
        padCodes.push_back(JsonField<std::string>(*device, "padCode"));
    // All pad codes are handed over in one call before the loop asks for the ports of each device.
    call.phones.Prepare(padCodes);
    for (const Device* device : devices) {
        const StreamPorts ports = call.phones.Ports(JsonField<std::string>(*device, "padCode"));
        response["controlList"].append(ControlItem((*device)["controlCode"], ports.control));
        // With this knob off the capture list stays empty while the control list is still filled,
        // so the two can differ in length.
        if (call.world.Knob("previews", true))
            response["captureControlList"].append(
                ControlItem((*device)["userCaptureControlCode"], ports.capture, capture));
    }
    return response;
}

// A fixed list that does not depend on the devices: the ids 1 to 3 are the values AllPadList can
// be asked to filter by in "groupId".
Json::Value Groups() {
    return base::ToJson(std::vector{JsonObject({{"groupId", 1}, {"groupName", "默认分组"}}),
                                    JsonObject({{"groupId", 2}, {"groupName", "游戏"}}),
                                    JsonObject({{"groupId", 3}, {"groupName", "工作"}})});
}

Answer AllPadList(Call& call) {
    // An empty "userPadIds" means every device of the user, not none.
    std::vector<Device*> all =
        call.Param("userPadIds").empty() ? call.OwnDevices() : call.OwnDevices("userPadId", "userPadIds");
    // A missing number becomes -1 and skips the filter. Group 0 does filter, and keeps the devices
    // whose own groupId is 0.
    if (const int group = call.Number("groupId", -1); group >= 0)
        std::erase_if(all, [group](const Device* device) { return JsonField<int>(*device, "groupId") != group; });
    // The activation-code page asks for one grade and platform at a time.
    if (const std::vector<std::string> grades = call.List("padGrades"); !grades.empty()) {
        // Both conditions must hold for a device to stay. The type is compared even when "padType"
        // is empty, so a request with grades has to name a platform as well.
        std::erase_if(all, [&](const Device* device) {
            return std::ranges::count(grades, JsonField<std::string>(*device, "padGrade")) == 0 ||
                   JsonField<std::string>(*device, "padType") != call.Param("padType");
        });
    }

    // Counted after the filters, so that the number of pages fits what the client asked for.
    const int64_t count = std::ssize(all);
    // Without a page size everything fits on one page. The lower limit of 1 matters when there are
    // no devices, since the page count below divides by this value.
    const int64_t pageSize = std::max(call.Number("pageSize", static_cast<int>(count)), 1);
    // With 7 devices and a page size of 3, page 3 starts at 6 and holds one device, and totalPage
    // is (7 + 2) / 3 = 3. Page 0 would start at -3 and is moved to 0; a page past the end starts
    // at 7 and comes out empty. The clamp keeps the iterators below inside the vector.
    const int64_t first = std::clamp<int64_t>((call.Number("pageNo", 1) - 1) * pageSize, 0, count);
    const std::vector page(all.begin() + first, all.begin() + std::min(first + pageSize, count));
    return Answer::Ok(WithControlLists(
        call, page,
        JsonObject({{"padList", ListOf(page, [&](const Device& device) { return Describe(call, device); })},
                    {"totalPage", std::max<int64_t>((count + pageSize - 1) / pageSize, 1)},
                    {"groupList", Groups()},
                    {"remindMessage", call.world.Knob<std::string>("remindMessage")},
                    {"times", CommonUtil::GetTimeStampMs()}})));
}

Answer FindPadInfo(Call& call) {
    Device* device = call.OwnDevice("userPadId", call.Param("userPadId"));
    if (!device)
        return NoSuchDevice();
    // The device is described just as in the list, and the control lists are built for a list of
    // one.
    return Answer::Ok(WithControlLists(call, {device}, JsonObject({{"padInfo", Describe(call, *device)}})));
}

// Fetches the user's devices anew for every count, so Statistics goes through them once per
// figure.
Json::Int64 CountIf(const Call& call, auto predicate) {
    return std::ranges::count_if(call.OwnDevices(), [&](const Device* device) { return predicate(*device); });
}

Answer PadCount(Call& call) {
    // Compared with the string "1"; a number 1 in the record is a different JSON type and would
    // not count.
    const auto replaceable = [](const Device& device) { return device["isShowPadRenewalBtn"] == "1"; };
    return Answer::Ok(
        JsonObject({{"padCount", std::ssize(call.OwnDevices())}, {"renewalCount", CountIf(call, replaceable)}}));
}

// The figures overlap. With 3 normal and 2 expiring devices, onlineCount is 5 and expireCount is
// 2, so they must not be added up to a total.
Answer Statistics(Call& call) {
    const auto in = [&](DeviceState state) {
        return CountIf(call, [state](const Device& device) { return StateOf(device) == state; });
    };
    const auto accelerated = [](const Device& device) { return JsonField<int>(device, "bindStatus") == 1; };
    return Answer::Ok(JsonObject({{"expireCount", in(DeviceState::Expiring)},
                                  {"faultCount", in(DeviceState::Faulty)},
                                  {"maintCount", in(DeviceState::Maintenance)},
                                  {"disableCount", in(DeviceState::Disabled)},
                                  {"onlineCount", in(DeviceState::Normal) + in(DeviceState::Expiring)},
                                  {"accelerateCount", CountIf(call, accelerated)}}));
}

Answer ExpirePadList(Call& call) {
    std::vector<Device*> devices = call.OwnDevices();
    // StateOf decides what is expiring, so this list agrees with the expireCount of Statistics.
    std::erase_if(devices, [](const Device* device) { return StateOf(*device) != DeviceState::Expiring; });
    return Answer::Ok(ListOf(devices, [](const Device& device) {
        return Pick(device, {"padCode", "padName", "expireTime"});
    }));
}

// The picked grade and type together form a JSON object that serves as the map key, so devices
// alike in both fall into one row. The rows come out in the order of those keys.
Answer PadGradeCount(Call& call) {
    std::map<Json::Value, int> counts;
    for (const Device* device : call.OwnDevices())
        ++counts[Pick(*device, {"padGrade", "padType"})];
    Json::Value list(Json::arrayValue);
    // Keys in the map are const; append returns the copy inside the list, and the count is added
    // to that copy.
    for (const auto& [grade, count] : counts)
        list.append(grade)["count"] = count;
    return Answer::Ok(list);
}

Answer StatusList(Call& call) {
    // The status is worked out in Describe, so the whole description is made and then cut down to
    // two members.
    const auto status = [&](const Device& device) { return Pick(Describe(call, device), {"userPadId", "showStatus"}); };
    return Answer::Ok(JsonObject({{"items", ListOf(call.OwnDevices("userPadId", "userPadIds"), status)}}));
}

Answer SpeedStatus(Call& call) {
    const auto status = [](const Device& device) { return Pick(device, {"padId", "bindStatus", "bindStatusText"}); };
    return Answer::Ok(JsonObject({{"padList", ListOf(call.OwnDevices("padId", "padIdList"), status)}}));
}

// A device whose data move has "losslessState" (any state of the move, 100 when it is done) and byte counts. The move
// is reported for as long as it is asked for; its end at 100 makes the device an ordinary one again.
Answer LosslessProgress(Call& call) {
    constexpr int kDone = 100;
    constexpr int kBytesPerSecond = 4 << 20;
    Json::Value rows(Json::arrayValue);
    for (Device* device : call.OwnDevices("userPadId", "userPadIdsStr")) {
        // Devices that have no data move get no row, even when the client names them.
        if (!device->isMember("losslessState"))
            continue;
        // Below 100 a row shows a fixed 4 MiB per second (4 << 20 = 4194304) and can be cancelled;
        // at 100 the speed is 0 and it cannot.
        const int state = JsonField<int>(*device, "losslessState");
        rows.append(JsonObject({{"id", JsonField<int>(*device, "losslessRenewalId", 1)},
                                {"state", state},
                                {"totalFilesByte", (*device)["totalFilesByte"]},
                                {"transferredFilesByte", (*device)["transferredFilesByte"]},
                                {"speedByteSecond", state < kDone ? kBytesPerSecond : 0},
                                {"cancellable", state < kDone},
                                {"userPadId", (*device)["userPadId"]},
                                {"seq", 1}}));
        // The row above already holds its own copies, so removing the members does not touch it.
        // "losslessState" stays on the device, which is why later requests still get a row;
        // removing the two members again does nothing.
        if (state == kDone) {
            device->removeMember("showStatus");
            device->removeMember("losslessRenewalId");
        }
    }
    return Answer::Ok(JsonObject({{"rows", rows}}));
}

} // namespace

// The handlers have internal linkage, so the rest of the program reaches them through this table.
Routes PadRoutes() {
    return {
        {Route::Post, "/tsr/pad/post/allPadList", Route::SignedSession, AllPadList},
        {Route::Post, "/tsr/pad/post/findPadInfo", Route::SignedSession, FindPadInfo},
        {Route::Post, "/tsr/pad/post/padCount", Route::SignedSession, PadCount},
        {Route::Post, "/tsr/pad/post/findPadStatisticInfoNew", Route::SignedSession, Statistics},
        {Route::Post, "/tsr/pad/post/expirePadList", Route::SignedSession, ExpirePadList},
        {Route::Post, "/tsr/pad/post/padGradeCount", Route::SignedSession, PadGradeCount},
        {Route::Post, "/tsr/pad/post/statusList", Route::SignedSession, StatusList},
        {Route::Post, "/tsr/pad/post/findZqvAppSpeedStatus", Route::SignedSession, SpeedStatus},
        {Route::Post, "/tsr/pad/post/losslessRenewalProgress", Route::SignedSession, LosslessProgress},
    };
}

} // namespace sim
