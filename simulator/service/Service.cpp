#include "simulator/service/Service.h"

#include "base/Time.h"
#include "simulator/service/areas/Areas.h"

#include <algorithm>

namespace sim {
namespace {

constexpr char kKeyPath[] = "/runelogin/user/getKey.html";
constexpr size_t kMaxNotedRequests = 20000;

constexpr int kSessionExpired = -9999;
constexpr int kBadSignature = 1100003;
constexpr int kStaleKey = 1100013;

Routes AllRoutes() {
    Routes all;
    for (const auto area : kAreas)
        std::ranges::copy(area(), std::back_inserter(all));
    return all;
}

void WriteAnswer(const Answer& answer, const httplib::Request& request, httplib::Response& response) {
    response.status = answer.status;
    if (answer.makeFile)
        return response.set_content(answer.makeFile(), answer.contentType);

    // The older requests have an older envelope.
    // The upload servers' forms answer with their result in "resultInfo".
    if (request.path.find("/pan/") != std::string::npos) {
        const Json::Value info = answer.response.isNull() ? Json::Value(answer.message) : answer.response;
        return response.set_content(
            base::WriteJson(base::JsonObject({{"resultCode", answer.code}, {"resultInfo", info}})), "application/json");
    }
    const bool old = request.path.ends_with(".html") && request.path != kKeyPath && answer.code >= 0;
    const Json::Value envelope = base::JsonObject({{old ? "resultCode" : "code", answer.code},
                                                   {old ? "resultInfo" : "msg", answer.message},
                                                   {"response", answer.response},
                                                   {"times", CommonUtil::GetTimeStampMs()}});
    response.set_content(base::WriteJson(envelope), "application/json");
}

// What a careless service might send in place of each value: every number as text, every text as an object and every
// boolean as null; or every object as the array of its values, every array as an object keyed "0", "1", ..., and an
// empty one as null. Shapes that a reader takes for granted break, while the values themselves stay where they were.
Json::Value Mistyped(const Json::Value& value, const std::string& how) {
    const bool scalars = how == "scalars";
    if (value.isObject() || value.isArray()) {
        if (!scalars && value.empty())
            return Json::nullValue;
        const bool keepKind = scalars;
        Json::Value changed(keepKind == value.isObject() ? Json::objectValue : Json::arrayValue);
        Json::ArrayIndex index = 0;
        for (auto member = value.begin(); member != value.end(); ++member, ++index) {
            Json::Value inner = Mistyped(*member, how);
            if (changed.isArray())
                changed.append(std::move(inner));
            else
                changed[value.isObject() ? member.name() : std::to_string(index)] = std::move(inner);
        }
        return changed;
    }
    if (!scalars)
        return value;
    if (value.isBool())
        return Json::nullValue;
    if (value.isNumeric())
        return "?" + value.asString();
    if (value.isString())
        return base::JsonObject({{"text", value}});
    return value;
}

void CloseConnection(const httplib::Request& request) {
    shutdown(static_cast<SOCKET>(SSL_get_fd(request.ssl)), SD_BOTH);
}

void Spoil(const ReplyOverride& told, const httplib::Request& request, httplib::Response& response) {
    if (!told.hold)
        std::this_thread::sleep_for(std::chrono::milliseconds(told.delayMs));
    if (told.garble) {
        response.set_header("X-Wrapped-Key", "AAAA");
        response.body = NewToken();
    }
    if (told.cut) {
        const std::string body = std::exchange(response.body, {});
        response.set_content_provider(body.size() + 1, "application/json",
                                      [body](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          return false;
                                      });
    }
    if (told.drop)
        CloseConnection(request);
}

} // namespace

Service::Service(int deviceCount, IPhones& phones, std::optional<base::RsaKey> signingKey)
    : m_deviceCount(deviceCount),
      m_phones(phones),
      m_wire(std::move(signingKey)),
      m_routes(AllRoutes()),
      m_world(World(deviceCount)) {}

void Service::Attach(httplib::Server& server, Addresses addresses) {
    m_addresses = std::move(addresses);
    server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Handle(request, m_wire.Open(request, {}, {}), response);
    });
    // The object store shares the service's address.
    server.Put(".*", [this](const httplib::Request& request, httplib::Response& response) {
        response.status = PutObject(*LockWorld(), request);
    });
    // With a reader of our own, because httplib refuses forms of more than 8 KB.
    server.Post(
        ".*", [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
            std::string body;
            httplib::Params fields;
            std::string* target = &body;
            size_t bytesRead = 0;
            bool dropped = false;
            const auto append = [&](const char* data, size_t size) {
                target->append(data, size);
                bytesRead += size;
                dropped = TakeBodyDrop(request.path, bytesRead);
                return !dropped;
            };
            const auto openField = [&](const httplib::MultipartFormData& part) {
                return target = &fields.emplace(part.name, "")->second, true;
            };
            const bool whole = request.is_multipart_form_data() ? read(openField, append) : read(append);
            if (dropped) {
                CloseConnection(request);
                return Note(request, m_wire.Open(request, body, fields), true);
            }
            if (whole)
                Handle(request, m_wire.Open(request, body, fields), response);
        });
}

void Service::Handle(const httplib::Request& request, const OpenedRequest& opened, httplib::Response& response) {
    if (opened.staleKey) {
        Note(request, opened);
        return WriteAnswer(Answer::Error(kStaleKey, "密钥已失效，请重试"), request, response);
    }

    const ReplyOverride told = TakeOverride(request.path);
    const bool heldFirst = told.hold && told.beforeEffect;
    if (heldFirst) {
        Note(request, opened);
        Hold(told);
    }
    Answer answer = Answer::Ok();
    if (!told.ReplacesHandler())
        answer = Dispatch(request, opened);
    if (!told.mistype.empty() && !answer.makeFile)
        answer.response = Mistyped(answer.response, told.mistype);
    // After its effect, so that whoever sees a request in the list can count on that.
    if (!heldFirst)
        Note(request, opened);

    WriteAnswer(answer, request, response);
    response.status = told.status.value_or(response.status);
    if (!told.body.isNull())
        response.body = told.body.isString() ? told.body.asString() : base::WriteJson(told.body);
    if (opened.clientKey && !answer.makeFile && !told.garble)
        Wire::Seal(response, *opened.clientKey);
    if (told.hold && !heldFirst)
        Hold(told);
    Spoil(told, request, response);
}

void Service::Hold(const ReplyOverride& told) {
    std::unique_lock lock(m_releases.mutex);
    m_releases.changed.wait_for(lock, std::chrono::milliseconds(told.delayMs),
                                [&] { return m_releases.counts[told.path] != told.releases; });
}

void Service::Release(const std::string& path) {
    {
        const std::lock_guard lock(m_releases.mutex);
        if (path.empty())
            for (auto& [held, count] : m_releases.counts)
                ++count;
        else
            ++m_releases.counts[path];
    }
    m_releases.changed.notify_all();
}

void Service::Note(const httplib::Request& request, const OpenedRequest& opened, bool cut) {
    // The content of a file is listed by its length.
    Json::Value params = opened.params;
    for (const char* content : {"panFileData", "fileData"})
        if (params.isObject() && params.isMember(content) && params[content].isString())
            params[content] = static_cast<Json::Int64>(params[content].asString().size());
    auto requests = m_requests.Lock();
    requests->push_back(base::JsonObject({{"method", request.method},
                                          {"path", request.path},
                                          {"params", params},
                                          {"encrypted", opened.staleKey || opened.clientKey},
                                          {"at", CommonUtil::GetTimeStampMs()}}));
    if (cut)
        requests->back()["cut"] = true;
    if (requests->size() > kMaxNotedRequests)
        requests->pop_front();
}

void Service::Override(ReplyOverride reply) {
    auto overrides = m_overrides.Lock();
    if (reply.times != 0)
        return overrides->push_back(std::move(reply));
    std::erase_if(*overrides, [&](const ReplyOverride& told) { return told.path == reply.path; });
    Release(reply.path);
}

ReplyOverride Service::TakeOverride(const std::string& path) {
    auto overrides = m_overrides.Lock();
    const auto next = std::ranges::find_if(*overrides, [&](const ReplyOverride& told) {
        return told.path == path && told.times != 0 && !told.dropAtByte;
    });
    if (next == overrides->end())
        return {};
    if (next->times > 0)
        --next->times;
    ReplyOverride told = *next;
    if (told.hold) {
        const std::lock_guard lock(m_releases.mutex);
        told.releases = m_releases.counts[path];
    }
    return told;
}

bool Service::TakeBodyDrop(const std::string& path, size_t bytesRead) {
    auto overrides = m_overrides.Lock();
    const auto due = std::ranges::find_if(*overrides, [&](const ReplyOverride& told) {
        return told.path == path && told.times != 0 && told.dropAtByte &&
               bytesRead >= static_cast<size_t>(std::max(*told.dropAtByte, 0));
    });
    if (due == overrides->end())
        return false;
    if (due->times > 0)
        --due->times;
    return true;
}

Answer Service::Dispatch(const httplib::Request& request, const OpenedRequest& opened) {
    const bool isSigned = opened.signature == OpenedRequest::Signature::Right;
    const Answer refused = Answer::Error(kBadSignature, "签名校验失败");
    if (request.path == kKeyPath) {
        const Json::Value keys = isSigned ? m_wire.SwapKeys(opened.params["publicKey"].asString()) : Json::Value();
        return keys.isNull() ? refused : Answer::Ok(keys);
    }

    const Route::Method method = request.method == "POST" ? Route::Post : Route::Get;
    const auto route = std::ranges::find_if(
        m_routes, [&](const Route& known) { return known.method == method && request.path == known.path; });
    if (route == m_routes.end())
        return {.code = kBadParameter, .message = "接口不存在", .status = 404};
    if ((route->needs & Route::Signature) && !isSigned)
        return refused;
    return RunHandler(*route, request, opened.params);
}

Answer Service::RunHandler(const Route& route, const httplib::Request& request, const Json::Value& params) {
    Answer answer;
    std::vector<std::function<void()>> afterUnlock;
    {
        const auto world = LockWorld();
        Call call{*world, m_phones, m_addresses, request, params};
        call.user = world->AccountOfSession(call.Param("sessionId"));
        if (call.user && call.Param("userId") != std::to_string(call.user->userId))
            call.user = nullptr;
        if ((route.needs & Route::Session) && !call.user)
            return Answer::Error(kSessionExpired, "登录状态已失效，请重新登录");
        answer = route.handler(call);
        afterUnlock = std::move(call.afterUnlock);
    }
    for (const auto& work : afterUnlock)
        work();
    return answer;
}

PlayAccess Service::CheckPlayAccess(const std::string& padCode, const std::string& sessionId) {
    const auto world = LockWorld();
    const Device* device = world->FindDevice("padCode", padCode);
    if (!device)
        return PlayAccess::UnknownDevice;

    const auto text = [device](const char* name) { return base::JsonField<std::string>(*device, name); };
    if (text("controlSource") != "paas" || text("sessionId") != sessionId) {
        const Account* user = world->AccountOfSession(sessionId);
        if (!user)
            return PlayAccess::BadSession;
        if (text("userId") != std::to_string(user->userId))
            return PlayAccess::NotOwner;
    }
    if (text("recoveryStatus") == "0")
        return PlayAccess::Expired;
    if (text("enableStatus") == "0")
        return PlayAccess::Disabled;
    if (text("maintStatus") == "1")
        return PlayAccess::Maintenance;
    return text("padStatus") == "0" ? PlayAccess::Faulty : PlayAccess::Granted;
}

bool Service::HasDevice(const std::string& padCode) {
    return LockWorld()->FindDevice("padCode", padCode) != nullptr;
}

base::Guarded<World>::Access<World> Service::LockWorld() {
    auto world = m_world.Lock();
    world->Settle();
    return world;
}

void Service::NotePage(const httplib::Request& request) {
    Json::Value params(Json::objectValue);
    for (const auto& [key, value] : request.params)
        params[key] = value;
    auto requests = m_requests.Lock();
    requests->push_back(base::JsonObject({{"method", request.method},
                                          {"path", request.path},
                                          {"params", params},
                                          {"encrypted", false},
                                          {"at", CommonUtil::GetTimeStampMs()}}));
    if (requests->size() > kMaxNotedRequests)
        requests->pop_front();
}

Json::Value Service::Requests() const {
    Json::Value list(Json::arrayValue);
    const auto requests = m_requests.Lock();
    for (const Json::Value& request : *requests)
        list.append(request);
    return list;
}

void Service::Reset() {
    m_world.Exchange(World(m_deviceCount));
    m_overrides.Exchange({});
    Release({});
    m_requests.Exchange({});
    m_phones.Reset();
}

} // namespace sim
