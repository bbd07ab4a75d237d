/*
 * Lets the phone farm ask the service who may play, and gives the steering server paths for
 * reading a phone's input and media, waiting for arrivals and applying events. Attach supplies the
 * service pointer that the farm's callback and the path handlers all use, so it has to run before
 * any of them. The handlers ask the service whether it has a device before they turn to the farm,
 * and answer with a null value if it has not.
 */
#include "simulator/ServedPhones.h"

#include "base/BinaryText.h"
#include "base/Json.h"
#include "simulator/service/Steering.h"
#include "stream/wire/Codes.h"

#include <algorithm>
#include <thread>

namespace sim {
namespace {

// An unknown device and another user's device give the same code, so a player cannot tell them
// apart. An access value without a row makes at() throw, so a new PlayAccess needs a row here.
int CodeOf(PlayAccess access) {
    static const std::map<PlayAccess, int> kCodes = {
        {PlayAccess::Granted, wire::code::kNone},
        {PlayAccess::UnknownDevice, wire::code::kWrongDevice},
        {PlayAccess::NotOwner, wire::code::kWrongDevice},
        {PlayAccess::BadSession, wire::code::kSessionExpired},
        {PlayAccess::Disabled, wire::code::kDeviceDisabled},
        {PlayAccess::Expired, wire::code::kDeviceExpired},
        {PlayAccess::Faulty, wire::code::kDeviceFaulty},
        {PlayAccess::Maintenance, wire::code::kDeviceInMaintenance},
    };
    return kCodes.at(access);
}

} // namespace

// The callback reads m_service when it is called, not now, while the pointer is still null.
ServedPhones::ServedPhones()
    : m_farm([this](const std::string& padCode, const std::string& session) {
          return CodeOf(m_service->CheckPlayAccess(padCode, session));
      }) {}

// The handlers keep `this` and use the stored pointer, so this object and the service must both
// outlive the steering server's use of them.
void ServedPhones::Attach(Service& service, httplib::Server& steering) {
    m_service = &service;
    AddSteeringPath(steering, Route::Get, "/sim/devices/([^/]+)/input",
                    [this](const std::string& padCode, const Json::Value&) {
                        return m_service->HasDevice(padCode) ? m_farm.Get(padCode).Input() : Json::Value();
                    });
    for (const char* kind : {"video", "audio"}) {
        // `kind` is copied into the handler, since the loop variable is gone by the time a request
        // comes; the literal it points to stays.
        AddSteeringPath(steering, Route::Get, std::string("/sim/devices/([^/]+)/") + kind,
                        [this, kind](const std::string& padCode, const Json::Value&) {
                            if (!m_service->HasDevice(padCode))
                                return Json::Value();
                            const std::string bytes = m_farm.Get(padCode).Media(kind);
                            // The length counts the raw bytes, not the Base64 text: 3 bytes give
                            // length 3 and four characters of data.
                            return base::JsonObject(
                                {{"length", base::ToJson(bytes.size())}, {"data", CommonUtil::Base64Encode(bytes)}});
                        });
    }
    AddSteeringPath(steering, Route::Get, "/sim/devices/([^/]+)/input/times",
                    [this](const std::string& padCode, const Json::Value&) {
                        return m_service->HasDevice(padCode) ? m_farm.Get(padCode).InputTimes() : Json::Value();
                    });
    AddSteeringPath(steering, Route::Post, "/sim/arrivals",
                    [this](const std::string&, const Json::Value& wanted) { return WaitForArrivals(wanted); });
    AddSteeringPath(steering, Route::Post, "/sim/devices/([^/]+)/events",
                    [this](const std::string& padCode, const Json::Value& event) {
                        // An unknown device and an event that the phone does not apply both give
                        // null; success gives an empty object.
                        const bool applied = m_service->HasDevice(padCode) && m_farm.Get(padCode).Apply(event);
                        return Json::Value(applied ? Json::objectValue : Json::nullValue);
                    });
}

// Looks every millisecond within the simulator, so that waiting costs the phones and the programs nothing; the
// times are the phones' own, so the look's period is not in them.
Json::Value ServedPhones::WaitForArrivals(const Json::Value& wanted) {
    constexpr auto kLookPeriod = std::chrono::milliseconds(1);
    constexpr int kLongestWaitMs = 30'000;
    const auto kind = base::JsonField<std::string>(wanted, "kind");
    const int count = base::JsonField<int>(wanted, "count", 1);
    const auto padCodes = base::JsonField<std::vector<std::string>>(wanted, "padCodes");
    // A negative wait becomes 0, and anything above 30 seconds is cut to that, which bounds how
    // long a request can hold its thread.
    const int waitMs = std::clamp(base::JsonField<int>(wanted, "waitMs", kLongestWaitMs), 0, kLongestWaitMs);
    // One unknown device refuses the whole request before any waiting. An empty list of devices
    // passes, and gets an empty array at once.
    if (kind.empty() || count < 1 ||
        !std::ranges::all_of(padCodes, [this](const std::string& padCode) { return m_service->HasDevice(padCode); }))
        return Json::Value();

    std::vector<std::optional<std::int64_t>> arrivals(padCodes.size());
    // The steady clock keeps the wait's length unaffected by changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        // A phone that has answered is not asked again, so its first reported time stands while
        // the others are awaited.
        for (std::size_t index = 0; index < padCodes.size(); ++index) {
            if (!arrivals[index])
                arrivals[index] = m_farm.Get(padCodes[index]).ArrivalOf(kind, static_cast<std::size_t>(count));
        }
        // The time is checked after the look, so a wait of 0 still reports the phones that already
        // have their records.
        if (std::ranges::all_of(arrivals, [](const auto& arrival) { return arrival.has_value(); }) ||
            std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(kLookPeriod);
    }
    Json::Value times(Json::arrayValue);
    // Nulls hold the places of the late phones: if only the second of two was in time, the result
    // is null and then its time.
    for (const auto& arrival : arrivals)
        times.append(arrival ? Json::Value(Json::Int64(*arrival)) : Json::Value());
    return times;
}

// Reads only the first entry of each endpoint list, so both lists must have one.
StreamPorts ServedPhones::Ports(const std::string& padCode) {
    const DeviceEndpoints& endpoints = m_farm.Get(padCode).Endpoints();
    const int control = endpoints.controlList.front().controlPort;
    const P2pEndpoint& p2p = endpoints.p2pControlList.front();
    // A preview is one more viewer of the same screen.
    return {.control = control,
            .capture = control,
            .tcp = p2p.remoteTcpPort,
            .udp = p2p.remoteUdpPort,
            .ws = p2p.remoteWsPort};
}

} // namespace sim
