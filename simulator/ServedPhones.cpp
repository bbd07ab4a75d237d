#include "simulator/ServedPhones.h"

#include "base/BinaryText.h"
#include "base/Json.h"
#include "simulator/service/Steering.h"
#include "stream/wire/Codes.h"

namespace sim {
namespace {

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

ServedPhones::ServedPhones()
    : m_farm([this](const std::string& padCode, const std::string& session) {
          return CodeOf(m_service->CheckPlayAccess(padCode, session));
      }) {}

void ServedPhones::Attach(Service& service, httplib::Server& steering) {
    m_service = &service;
    AddSteeringPath(steering, Route::Get, "/sim/devices/([^/]+)/input",
                    [this](const std::string& padCode, const Json::Value&) {
                        return m_service->HasDevice(padCode) ? m_farm.Get(padCode).Input() : Json::Value();
                    });
    for (const char* kind : {"video", "audio"}) {
        AddSteeringPath(steering, Route::Get, std::string("/sim/devices/([^/]+)/") + kind,
                        [this, kind](const std::string& padCode, const Json::Value&) {
                            if (!m_service->HasDevice(padCode))
                                return Json::Value();
                            const std::string bytes = m_farm.Get(padCode).Media(kind);
                            return base::JsonObject(
                                {{"length", base::ToJson(bytes.size())}, {"data", CommonUtil::Base64Encode(bytes)}});
                        });
    }
    AddSteeringPath(steering, Route::Get, "/sim/devices/([^/]+)/input/times",
                    [this](const std::string& padCode, const Json::Value&) {
                        return m_service->HasDevice(padCode) ? m_farm.Get(padCode).InputTimes() : Json::Value();
                    });
    AddSteeringPath(steering, Route::Post, "/sim/devices/([^/]+)/events",
                    [this](const std::string& padCode, const Json::Value& event) {
                        const bool applied = m_service->HasDevice(padCode) && m_farm.Get(padCode).Apply(event);
                        return Json::Value(applied ? Json::objectValue : Json::nullValue);
                    });
}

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
