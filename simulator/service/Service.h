// The simulated service: checks each request, notes it, and answers it from the world or as it was told to. Any thread.
#pragma once

#include "base/Guarded.h"
#include "simulator/service/Call.h"
#include "simulator/service/Wire.h"

namespace sim {

enum class PlayAccess { Granted, UnknownDevice, BadSession, NotOwner, Disabled, Expired, Faulty, Maintenance };

// Takes the place of the next replies on one path.
struct ReplyOverride {
    std::string path;
    // Negative: until the next reset.
    int times = 1;
    // An envelope, or a text that is sent in its place.
    Json::Value body;
    std::optional<int> status;
    int delayMs = 0;
    // The connection closes before the reply, or in the middle of it.
    bool drop = false;
    bool cut = false;
    // The reply claims to be encrypted but cannot be decrypted.
    bool garble = false;
    // "scalars" or "containers": the reply's members come with the wrong JSON types (Service.cpp).
    std::string mistype;

    bool ReplacesHandler() const { return !body.isNull() || status || drop; }

    void Fields(auto& field) {
        field("path", path);
        field("times", times);
        field("body", body);
        field("status", status);
        field("delayMs", delayMs);
        field("drop", drop);
        field("cut", cut);
        field("garble", garble);
        field("mistype", mistype);
    }
};

class Service {
public:
    // Without a signing key, one is made.
    Service(int deviceCount, IPhones& phones, std::optional<base::RsaKey> signingKey = std::nullopt);

    // Answers every path of the server. Before the server listens.
    void Attach(httplib::Server& server, Addresses addresses);
    std::string SigningKeyPem() const { return m_wire.SigningKeyPem(); }

    // For the phones: may this session play that device?
    PlayAccess CheckPlayAccess(const std::string& padCode, const std::string& sessionId);
    bool HasDevice(const std::string& padCode);

    // For steering.
    base::Guarded<World>::Access<World> LockWorld();
    Json::Value Requests() const;
    // A web page that was served, among the requests.
    void NotePage(const httplib::Request& request);
    // One for no replies at all takes back those on its path.
    void Override(ReplyOverride reply);
    void ExpireKeys() { m_wire.ForgetClients(); }
    void Reset();

private:
    void Handle(const httplib::Request& request, const OpenedRequest& opened, httplib::Response& response);
    void Note(const httplib::Request& request, const OpenedRequest& opened);
    ReplyOverride TakeOverride(const std::string& path);
    Answer Dispatch(const httplib::Request& request, const OpenedRequest& opened);
    Answer RunHandler(const Route& route, const httplib::Request& request, const Json::Value& params);

    const int m_deviceCount;
    IPhones& m_phones;
    Wire m_wire;
    const Routes m_routes;
    Addresses m_addresses;
    base::Guarded<World> m_world;
    base::Guarded<std::deque<Json::Value>> m_requests;
    base::Guarded<std::vector<ReplyOverride>> m_overrides;
};

} // namespace sim
