#include "simulator/service/Steering.h"

#include "simulator/service/PictureCode.h"
#include "simulator/service/Rewards.h"
#include "simulator/service/Shop.h"
#include "simulator/service/areas/Areas.h"

namespace sim {
namespace {

using Name = const std::string&;
using Body = const Json::Value&;

const Json::Value kDone(Json::objectValue);

// A null member removes.
Json::Value Merge(Json::Value& record, Body changes) {
    for (const std::string& name : changes.getMemberNames()) {
        if (changes[name].isNull())
            record.removeMember(name);
        else
            record[name] = changes[name];
    }
    return record;
}

void AddTrafficPaths(httplib::Server& server, Service& service) {
    AddSteeringPath(server, Route::Get, "/sim/requests", [&](Name, Body) { return service.Requests(); });
    AddSteeringPath(server, Route::Post, "/sim/replies", [&](Name, Body body) {
        ReplyOverride reply;
        base::ReadJson(body, reply);
        if (reply.path.empty())
            return Json::Value();
        service.Override(std::move(reply));
        return kDone;
    });
    AddSteeringPath(server, Route::Post, "/sim/keys/expire", [&](Name, Body) {
        service.ExpireKeys();
        return kDone;
    });
    AddSteeringPath(server, Route::Post, "/sim/reset", [&](Name, Body) {
        service.Reset();
        return kDone;
    });
}

void AddWorldPaths(httplib::Server& server, Service& service) {
    AddSteeringPath(server, Route::Get, "/sim/devices",
                    [&](Name, Body) { return base::ToJson(service.LockWorld()->devices); });
    AddSteeringPath(server, Route::Post, "/sim/devices/([^/]+)", [&](Name padCode, Body body) {
        const auto world = service.LockWorld();
        Device* device = world->FindDevice("padCode", padCode);
        return device ? Merge(*device, body) : Json::Value();
    });
    AddSteeringPath(server, Route::Post, "/sim/accounts/([^/]+)", [&](Name name, Body body) {
        const auto world = service.LockWorld();
        Account* account = world->FindAccount(name);
        if (!account || !base::ReadJson(body, *account))
            return Json::Value();
        CompleteDiskFiles(*account);
        return base::ToJson(*account);
    });
    AddSteeringPath(server, Route::Post, "/sim/sessions/expire", [&](Name, Body) {
        service.LockWorld()->sessions.clear();
        return kDone;
    });
    AddSteeringPath(server, Route::Get, "/sim/secrets",
                    [&](Name, Body) { return base::ToJson(service.LockWorld()->secrets); });
    AddSteeringPath(server, Route::Post, "/sim/config", [&](Name, Body body) {
        const auto world = service.LockWorld();
        Json::Value config = base::ToJson(world->config);
        base::ReadJson(Merge(config, body), world->config);
        return config;
    });
    AddSteeringPath(server, Route::Post, "/sim/knobs",
                    [&](Name, Body body) { return Merge(service.LockWorld()->knobs, body); });
    AddSteeringPath(server, Route::Get, "/sim/objects", [&](Name, Body) { return ListObjects(*service.LockWorld()); });
    AddSteeringPath(server, Route::Get, "/sim/picture-code", [&](Name, Body) {
        return base::JsonObject({{"code", service.LockWorld()->State<PictureCode>().Digits()}});
    });
}

} // namespace

void AddSteeringPath(httplib::Server& server, Route::Method method, const std::string& pattern,
                     SteeringHandler handler) {
    const httplib::Server::Handler answer = [handler = std::move(handler)](const httplib::Request& request,
                                                                           httplib::Response& response) {
        const auto body = request.body.empty() ? kDone : base::ParseJson(request.body).value_or(Json::Value());
        Json::Value result = base::JsonObject({{"error", "the body is no JSON object"}});
        response.status = 400;
        if (body.isObject()) {
            result = handler(request.matches[1], body);
            response.status = result.isNull() ? 404 : 200;
        }
        if (result.isNull())
            result = base::JsonObject({{"error", "not found"}});
        response.set_content(base::WriteJson(result) + '\n', "application/json");
    };
    if (method == Route::Get)
        server.Get(pattern, answer);
    else
        server.Post(pattern, answer);
}

void AddSteering(httplib::Server& server, Service& service) {
    AddTrafficPaths(server, service);
    AddWorldPaths(server, service);
    AddShopSteering(server, service);
    AddGiftSteering(server, service);
}

} // namespace sim
