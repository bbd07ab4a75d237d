// The simulated service: checks each request, notes it, and answers it from the world or as it was told to. Any thread.
#pragma once

#include "base/Guarded.h"
#include "simulator/service/Call.h"
#include "simulator/service/Wire.h"

#include <condition_variable>
#include <map>
#include <mutex>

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
    // The reply waits until the path's overrides are taken back, or delayMs at most.
    bool hold = false;
    // A held request is noted and waits before it has any effect, so that it changes nothing while it is held.
    bool beforeEffect = false;
    // The connection closes before the reply, or in the middle of it.
    bool drop = false;
    bool cut = false;
    // The connection closes while the request's body comes in, once that many bytes of it have been read: at the next
    // read for a request that was already past them when the override was made.
    std::optional<int> dropAtByte;
    // The reply claims to be encrypted but cannot be decrypted.
    bool garble = false;
    // "scalars" or "containers": the reply's members come with the wrong JSON types (Service.cpp).
    std::string mistype;

    bool ReplacesHandler() const { return !body.isNull() || status || drop; }

    // Of a held reply: how often its path's overrides had been taken back when it was taken.
    uint64_t releases = 0;

    void Fields(auto& field) {
        field("path", path);
        field("times", times);
        field("body", body);
        field("status", status);
        field("delayMs", delayMs);
        field("hold", hold);
        field("beforeEffect", beforeEffect);
        field("drop", drop);
        field("cut", cut);
        field("dropAtByte", dropAtByte);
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
    // A request whose connection was closed before its body had come is noted as cut, with what had come of it.
    void Note(const httplib::Request& request, const OpenedRequest& opened, bool cut = false);
    // Of the overrides other than those that close a connection in the middle of a body.
    ReplyOverride TakeOverride(const std::string& path);
    // Whether a request on the path that has read that much of its body is to lose its connection now.
    bool TakeBodyDrop(const std::string& path, size_t bytesRead);
    // Waits until the held reply's path is released, or its delay has passed.
    void Hold(const ReplyOverride& told);
    // Ends the replies held on the path; an empty path ends all.
    void Release(const std::string& path);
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
    // How often each path's overrides were taken back, which ends the replies held on it. Taken after m_overrides.
    struct Releases {
        std::mutex mutex;
        std::condition_variable changed;
        std::map<std::string, uint64_t> counts;
    } m_releases;
};

} // namespace sim
