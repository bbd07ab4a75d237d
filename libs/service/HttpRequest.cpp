#include "service/HttpRequest.h"

#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "service/Interface.h"
#include "service/ParesAdapter.h"
#include "service/ServiceHost.h"

#include <deque>

namespace {

constexpr int kMaxAttempts = 3;
constexpr int kFirstServerErrorStatus = 500;

// Clients with open connections, so that a request rarely pays for a TLS handshake, whichever thread sends it. The
// extra clients of a busy moment go, with their connections, once it has passed; the oldest goes out first, so that
// none lies unused with connections that the server has long closed.
constexpr size_t kMostIdleClients = 4;
base::Guarded<std::deque<std::unique_ptr<base::HttpClient>>> g_idleClients;

base::HttpReply Transfer(const base::HttpCall& call, const std::stop_token& stop) {
    std::unique_ptr<base::HttpClient> client;
    if (auto idle = g_idleClients.Lock(); !idle->empty()) {
        client = std::move(idle->front());
        idle->pop_front();
    } else {
        client = std::make_unique<base::HttpClient>();
    }
    base::HttpReply reply = client->Send(call, stop);
    if (auto idle = g_idleClients.Lock(); idle->size() < kMostIdleClients)
        idle->push_back(std::move(client));
    return reply;
}

// A time-out is not repeated: it is all the time that the caller is ready to wait.
bool ShouldRepeat(const base::HttpReply& reply, Verb verb) {
    const bool mayPass = reply.error == base::HttpError::Unreachable || reply.error == base::HttpError::Broken;
    return mayPass && (verb != Verb::Command || !reply.sent);
}

void FailTransfer(OPERATION_DATA& record, const base::HttpReply& reply) {
    const int failed = reply.sent ? result_code::kTransferFailed : result_code::kNotSent;
    switch (reply.error) {
    case base::HttpError::None:
        record.replyText = reply.body;
        return record.Fail(result_code::kBadStatus);
    case base::HttpError::Aborted:
        return record.Fail(result_code::kAborted);
    case base::HttpError::TimedOut:
        return record.Fail(failed, "网络连接超时，请重试");
    case base::HttpError::Untrusted:
        return record.Fail(failed, "服务器的安全证书不可信，请检查网络和系统时间");
    default:
        return record.Fail(failed);
    }
}

ServiceParams ParamsOf(const OPERATION_DATA& record) {
    ServiceParams params(record.params.begin(), record.params.end());
    if (record.endpoint.protection != Protection::None) {
        params.emplace("clientId", util::Interface::kClientId);
        params.emplace("platform", util::Interface::kPlatform);
        params.emplace("v", util::Interface::GetVersion());
    }
    if (record.endpoint.verb != Verb::Get && !record.sessionId.empty()) {
        params.emplace("userId", std::to_string(record.userId));
        params.emplace("sessionId", record.sessionId);
    }
    return params;
}

} // namespace

int HttpRequest::Req(OPERATION_DATA& record) {
    // Its builder has refused it.
    if (!record.Ok())
        return record.code;

    if (record.url.empty() && record.endpoint.protection == Protection::Encrypted)
        ExchangeWithKey(record);
    else
        Exchange(record);

    if (!record.Ok() && record.code != result_code::kAborted)
        TS_LOG_WARNING("request %d failed with %d", record.endpoint.id, record.code);
    if (record.IsStale())
        return record.code;

    if (record.Ok() && record.store)
        record.store(record.result);
    if (const ServiceHost host = GetServiceHost(); record.code == result_code::kSessionRevoked && host.onSessionRevoked)
        host.onSessionRevoked();
    return record.code;
}

void HttpRequest::ExchangeWithKey(OPERATION_DATA& record) const {
    ServiceWire& wire = ServiceWire::instance();
    if (wire.CurrentKey().empty()) {
        // A service that answers but gives no key is spoken to under TLS alone. Whatever became of the key's own
        // request, this one has not left.
        const ServiceResult key = wire.RefreshKey({}, m_stop);
        if (key.code == result_code::kAborted)
            return record.Fail(key.code, key.message);
        if (result_code::IsUnanswered(key.code))
            return record.Fail(result_code::kNotSent, key.message);
    }

    const ServiceWire::KeyId used = wire.CurrentKey();
    Exchange(record);
    if (record.code == result_code::kStaleKey && wire.RefreshKey(used, m_stop).Ok())
        Exchange(record);
}

void HttpRequest::Exchange(OPERATION_DATA& record) const {
    static_cast<ServiceResult&>(record) = {.logsIn = record.logsIn};
    if (const ServiceBase base = record.endpoint.base; record.url.empty() && util::Interface::GetBaseUrl(base).empty())
        return record.Fail(result_code::kNotSendable, base::Format("未配置服务器地址（%s），请检查 Settings.json",
                                                                   util::Interface::GetBaseName(base)));
    const auto call = MakeCall(record);
    if (!call)
        return record.Fail(result_code::kNotSendable, "未配置有效的签名密钥，请检查 Settings.json");

    const base::HttpReply reply = Send(record, *call);
    if (!reply.Ok())
        return FailTransfer(record, reply);

    auto body = ServiceWire::instance().Open(reply);
    record.replyText = body ? std::move(*body) : reply.body;
    if (!body)
        return record.Fail(result_code::kBadReply);
    ParesAdapter::Parse(record);
}

std::optional<base::HttpCall> HttpRequest::MakeCall(const OPERATION_DATA& record) const {
    const Verb verb = record.endpoint.verb;
    base::HttpCall call{.method = verb == Verb::Get ? base::HttpMethod::Get : base::HttpMethod::Post,
                        .timeout = record.timeout,
                        .followRedirects = !record.url.empty(),
                        .repeatable = verb != Verb::Command};
    if (!record.url.empty())
        return call;

    const ServiceParams params = ParamsOf(record);
    if (record.endpoint.protection != Protection::None)
        return Compose(record, params, call) ? std::optional(std::move(call)) : std::nullopt;

    if (verb == Verb::Get) {
        call.url = EncodeQuery(params);
    } else {
        for (const auto& [name, value] : params)
            call.form.push_back({name, value});
        call.form.insert(call.form.end(), record.files.begin(), record.files.end());
    }
    return call;
}

base::HttpReply HttpRequest::Send(const OPERATION_DATA& record, base::HttpCall call) const {
    const std::string pathAndQuery = record.endpoint.path + (call.url.empty() ? "" : '?' + call.url);
    for (int attempt = 1;; ++attempt) {
        // Looked up for each attempt, since the failure before it may have moved the base to a spare.
        const std::string address = util::Interface::GetBaseUrl(record.endpoint.base);
        call.url = record.url.empty() ? address + pathAndQuery : record.url;
        base::HttpReply reply = Transfer(call, m_stop);
        if (reply.error == base::HttpError::Aborted)
            return reply;

        const bool answered = reply.error == base::HttpError::None && reply.status < kFirstServerErrorStatus;
        if (!answered)
            TS_LOG_WARNING("request %d: status %d, %s", record.endpoint.id, reply.status, reply.errorText.c_str());
        if (record.url.empty())
            util::Interface::OnRequestDone(record.endpoint.base, address, answered);
        if (attempt == kMaxAttempts || !ShouldRepeat(reply, record.endpoint.verb))
            return reply;
    }
}

std::optional<std::string> HttpRequest::SignedQuery(ServiceParams params) {
    std::string signature = RequestSignature(params);
    if (signature.empty())
        return std::nullopt;
    params["cliSign"] = std::move(signature);
    return EncodeQuery(params);
}

std::optional<std::string> HttpRequest::SealFor(const OPERATION_DATA& record, std::string_view plain,
                                                base::HttpCall& call) {
    if (record.endpoint.protection != Protection::Encrypted)
        return std::nullopt;
    return ServiceWire::instance().Seal(plain, call);
}

bool HttpRequest::Compose(const OPERATION_DATA& record, ServiceParams params, base::HttpCall& call) const {
    const auto query = SignedQuery(std::move(params));
    if (!query)
        return false;
    const auto sealed = SealFor(record, *query, call);
    (call.method == base::HttpMethod::Get ? call.url : call.body) =
        sealed ? EncodeQuery({{"encryptData", *sealed}}) : *query;
    return true;
}

bool HttpJsonRequest::Compose(const OPERATION_DATA& record, ServiceParams params, base::HttpCall& call) const {
    const std::string body = base::WriteJson(record.jsonBody);
    params["bodyDigest"] = ServiceWire::Digest(body);
    const auto query = SignedQuery(std::move(params));
    if (!query)
        return false;
    call.headers.emplace_back("Content-Type", "application/json");
    call.headers.emplace_back("X-Params", *query);
    const auto sealed = SealFor(record, body, call);
    call.body = sealed ? base::WriteJson(base::JsonObject({{"encryptData", *sealed}})) : body;
    return true;
}
