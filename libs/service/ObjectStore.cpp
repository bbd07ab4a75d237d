#include "service/ObjectStore.h"

#include "base/Crypto.h"
#include "base/OutsideInput.h"
#include "base/Text.h"

#include <chrono>
#include <ctime>

namespace {

constexpr auto kPutTimeout = std::chrono::seconds(120);
constexpr int kAttempts = 2;

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_s(&utc, &now);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

} // namespace

ObjectStore::ObjectStore(std::string base, StoreCredentials credentials)
    : m_base(std::move(base)), m_credentials(std::move(credentials)) {}

bool ObjectStore::Put(const std::string& key, std::string_view bytes, const std::stop_token& stop) {
    if (m_base.empty() || !m_credentials.IsComplete() || key.empty() || key.front() != '/') {
        m_lastError = "no store or no credentials";
        return false;
    }
    const std::string path = base::UrlEncode(key, base::UrlPart::Path);
    const std::string digest = base::Sha256Hex(bytes);
    for (int attempt = 1; attempt <= kAttempts && !stop.stop_requested(); ++attempt) {
        const std::string date = UtcStamp();
        const std::string canonical = object_store::CanonicalText(path, date, digest, m_credentials.sessionToken);
        const std::string authorisation =
            base::Format("%s Credential=%s, Signature=%s", object_store::kScheme, m_credentials.accessKeyId.c_str(),
                         object_store::Signature(m_credentials.secretAccessKey, canonical).c_str());
        const base::HttpReply reply = m_http.Send({.method = base::HttpMethod::Put,
                                                   .url = m_base + path,
                                                   .headers = {{object_store::kDateHeader, date},
                                                               {object_store::kTokenHeader, m_credentials.sessionToken},
                                                               {object_store::kContentHeader, digest},
                                                               {"Authorization", authorisation},
                                                               {"Content-Type", "application/octet-stream"}},
                                                   .body = std::string(bytes),
                                                   .timeout = kPutTimeout,
                                                   .repeatable = true},
                                                  stop);
        if (reply.Ok())
            return true;
        m_lastError = base::Format("status %d, %s", reply.status, reply.errorText.c_str());
        // The store has answered: trying again would be refused alike.
        if (reply.error == base::HttpError::None)
            return false;
    }
    return false;
}
