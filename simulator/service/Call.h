// One request as a handler sees it, the handler's answer, and the table that joins paths to handlers.
// A handler runs on a server thread with the world locked.
#pragma once

#include "simulator/service/IPhones.h"
#include "simulator/service/World.h"

#include <httplib.h>

#include <functional>

namespace sim {

// The bases of the two listeners, without a closing slash.
struct Addresses {
    std::string service;
    std::string web;
};

struct Answer {
    static Answer Ok(Json::Value response = Json::objectValue, std::string message = "成功") {
        return {0, std::move(message), std::move(response)};
    }
    static Answer Error(int code, std::string message, Json::Value response = {}) {
        return {code, std::move(message), std::move(response)};
    }
    // A file in place of an envelope. It is made after the world has been unlocked.
    static Answer File(std::string contentType, std::function<std::string()> make) {
        return {.contentType = std::move(contentType), .makeFile = std::move(make)};
    }

    int code = 0;
    std::string message;
    Json::Value response;
    int status = 200;
    std::string contentType;
    std::function<std::string()> makeFile;
};

// For a request that makes no sense, whatever its area.
constexpr int kBadParameter = 1100002;

struct Call {
    std::string Param(const char* name) const { return base::JsonField<std::string>(params, name); }
    int Number(const char* name, int fallback = 0) const { return base::JsonField(params, name, fallback); }
    // The pieces of a comma-separated parameter.
    std::vector<std::string> List(const char* name) const;

    std::vector<Device*> OwnDevices() const;
    // Null unless the device exists and is the user's.
    Device* OwnDevice(const char* key, const std::string& value) const;
    // The user's devices that the list parameter names by `key`, in the list's order.
    std::vector<Device*> OwnDevices(const char* key, const char* listName) const;

    World& world;
    IPhones& phones;
    const Addresses& addresses;
    const httplib::Request& http;
    // Checked and decrypted. The members of a JSON body are among them.
    const Json::Value& params;
    // Never null on a route that needs a session.
    Account* user = nullptr;
    // For work on the phones, which call the service back.
    std::vector<std::function<void()>> afterUnlock;
};

struct Route {
    enum Method { Get, Post };
    enum Needs {
        Nothing = 0,
        Signature = 1,
        // A session alone is for the older forms.
        Session = 2,
        SignedSession = Signature | Session,
    };

    Method method;
    const char* path;
    Needs needs;
    Answer (*handler)(Call& call);
};

using Routes = std::vector<Route>;

} // namespace sim
