/*
 * Signs parameters, encrypts texts and decrypts replies, and holds the keys for it. Seal encrypts
 * with a fresh AES secret and wraps that secret with the service's RSA key; Open unwraps with this
 * process's own pair, whose public half FetchKey sends. Seal gives nothing until RefreshKey has
 * brought a key, and again after ForgetServerKey. Each key record has its own lock, and none is
 * held while a request runs.
 */
#include "service/ServiceWire.h"

#include "base/AppSettings.h"
#include "base/BinaryText.h"
#include "base/OutsideInput.h"
#include "base/ScopeExit.h"
#include "base/Text.h"
#include "service/Endpoints.h"
#include "service/Request.h"

namespace {

constexpr char kKeyIdHeader[] = "X-Key-Id";
constexpr char kWrappedKeyHeader[] = "X-Wrapped-Key";
// The AES key, then the initialisation vector.
constexpr size_t kSecretSize = 2 * base::kAesBlockSize;

struct KeyReply {
    std::string keyId;
    std::string publicKey;

    void Fields(auto& field) {
        field("keyId", keyId);
        field("publicKey", publicKey);
    }
    // An empty id would read as no key at all, as KeyId defines it.
    bool IsValid() const { return !keyId.empty(); }
};

std::string JoinParams(const ServiceParams& params, const std::function<std::string(std::string_view)>& encode) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : params)
        pairs.push_back(encode(key) + '=' + encode(value));
    return base::Join(pairs, "&");
}

} // namespace

std::string EncodeQuery(const ServiceParams& params) {
    return JoinParams(params, [](std::string_view text) { return base::UrlEncode(text); });
}

std::string RequestSignature(const ServiceParams& params) {
    return ServiceWire::instance().Sign(params);
}

std::string ServiceWire::Sign(const ServiceParams& params) {
    const std::optional<base::RsaKey> key = [this] {
        const std::string pem = base::AppSettings::instance().Server().signingKey;
        auto signing = m_signing.Lock();
        // Parsed again only when the setting has changed. A text that yields no key is remembered
        // as well.
        if (signing->pem != pem)
            *signing = {pem, base::RsaKey::FromPem(pem)};
        return signing->key;
    }();
    // The raw values are signed, not the percent-encoded ones of EncodeQuery: b=1 and a="x y" give
    // "a=x y&b=1".
    const std::string message = JoinParams(params, [](std::string_view raw) { return std::string(raw); });
    return key ? base::ToHex(key->SignMd5(message).value_or("")) : std::string();
}

std::string ServiceWire::Digest(std::string_view body) {
    return util::algorithm::CalcStringMD5(body);
}

std::optional<std::string> ServiceWire::Seal(std::string_view plain, base::HttpCall& call) const {
    // One copy keeps the id and the key of the same exchange together, even if RefreshKey replaces
    // them meanwhile.
    const ServerKey server = m_server.Snapshot();
    if (!server.key)
        return std::nullopt;

    const std::string secret = base::RandomBytes(kSecretSize);
    const auto wrapped = server.key->Encrypt(secret);
    const auto cipher =
        base::AesEncrypt(secret.substr(0, base::kAesBlockSize), secret.substr(base::kAesBlockSize), plain);
    // Checked before the headers are added, so that a failure leaves the call unchanged.
    if (!wrapped || !cipher)
        return std::nullopt;
    call.headers.emplace_back(kKeyIdHeader, server.id);
    call.headers.emplace_back(kWrappedKeyHeader, CommonUtil::Base64Encode(*wrapped));
    return CommonUtil::Base64Encode(*cipher);
}

std::optional<std::string> ServiceWire::Open(const base::HttpReply& reply) {
    const std::string header = reply.Header(kWrappedKeyHeader);
    if (header.empty())
        return reply.body;

    const auto own = OwnKey();
    const auto wrapped = CommonUtil::Base64Decode(header);
    const auto secret = own && wrapped ? own->Decrypt(*wrapped) : std::nullopt;
    const auto cipher = CommonUtil::Base64Decode(reply.body);
    // The size is checked before the cuts below, because substr throws when its start lies past
    // the end.
    if (!secret || secret->size() != kSecretSize || !cipher)
        return std::nullopt;
    return base::AesDecrypt(secret->substr(0, base::kAesBlockSize), secret->substr(base::kAesBlockSize), *cipher);
}

void ServiceWire::PrepareKeyPair() {
    OwnKey();
}

// Generates under the lock, so that threads arriving together share one pair. While there is none,
// the next call tries again.
std::optional<base::RsaKey> ServiceWire::OwnKey() {
    auto own = m_own.Lock();
    if (!*own)
        *own = base::RsaKey::Generate();
    return *own;
}

ServiceWire::KeyId ServiceWire::CurrentKey() const {
    return m_server.Lock()->id;
}

// Leaves the refresh fields alone, because threads in RefreshKey may be waiting on them.
void ServiceWire::ForgetServerKey() {
    auto server = m_server.Lock();
    server->id.clear();
    server->key.reset();
}

// A thread that finds a request under way waits for it; otherwise it asks itself. If two threads
// hold stale key A, the first fetches B, and the second wakes, sees B and returns success without
// a request.
ServiceResult ServiceWire::RefreshKey(const KeyId& stale, const std::stop_token& stop, std::chrono::seconds limit) {
    {
        auto server = m_server.Lock();
        // Woken by the end of any request after its arrival, so that a thread that waits is not kept waiting by
        // others that begin a request before it has the lock again.
        for (unsigned arrived = server->rounds;; arrived = server->rounds) {
            if (!m_refreshed.wait(server.Lock(), stop,
                                  [&] { return !server->refreshing || server->rounds != arrived; })) {
                ServiceResult aborted;
                aborted.Fail(result_code::kAborted);
                return aborted;
            }
            if (server->key && server->id != stale)
                return {};
            // Every thread that waited on a silent service would otherwise wait as long again, one after another.
            if (server->rounds != arrived && result_code::IsUnanswered(server->last.code))
                return server->last;
            if (!server->refreshing)
                break;
        }
        // Set under the same lock as the check, so that one thread gets through. The block then
        // ends to free the lock, which FetchKey takes itself.
        server->refreshing = true;
    }
    ServiceResult result;
    // Also runs when FetchKey throws: were refreshing left set, later callers would wait until
    // they are stopped.
    const base::ScopeExit done([this, &result] {
        {
            auto server = m_server.Lock();
            server->refreshing = false;
            ++server->rounds;
            server->last = {.code = result.code, .message = result.message};
        }
        m_refreshed.notify_all();
    });
    result = FetchKey(stop, limit);
    return result;
}

ServiceResult ServiceWire::FetchKey(const std::stop_token& stop, std::chrono::seconds limit) {
    const auto own = OwnKey();
    Reply<KeyReply> reply = Request<KeyReply>(endpoint::kGetKey)
                                .Require(own.has_value())
                                .Param("publicKey", own ? own->PublicPem() : "")
                                .Timeout(limit)
                                .Run(stop);
    if (!reply.Ok())
        return reply;

    // The held key is replaced only once the new one has parsed; after a failure the old id and
    // key stay.
    if (auto key = base::RsaKey::FromPem(reply->publicKey)) {
        auto server = m_server.Lock();
        server->id = reply->keyId;
        server->key = std::move(key);
    } else {
        reply.Fail(result_code::kBadReply);
    }
    return reply;
}
