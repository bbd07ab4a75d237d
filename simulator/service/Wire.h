// The service's side of signatures, keys and encryption (docs/service-protocol.md). Any thread.
#pragma once

#include "base/Crypto.h"
#include "base/Json.h"
#include "base/LockedMap.h"

#include <httplib.h>

#include <future>

namespace sim {

struct OpenedRequest {
    enum class Signature { Missing, Wrong, Right };

    // Empty when the request could not be decrypted.
    Json::Value params{Json::objectValue};
    Signature signature = Signature::Missing;
    bool staleKey = false;
    // Set when the request came encrypted; its reply is encrypted for this key.
    std::optional<base::RsaKey> clientKey;
};

class Wire {
public:
    // The RSA keys that are not given are made in the background.
    explicit Wire(std::optional<base::RsaKey> signingKey = std::nullopt);

    // What the clients sign with.
    std::string SigningKeyPem() const { return m_signingKey.get().PrivatePem(); }
    // The "response" of a key request; null for a text that is no key.
    Json::Value SwapKeys(const std::string& clientPem);
    // Every client's next encrypted request is told that its key is stale.
    void ForgetClients() { m_clients.TakeAll(); }

    // `fields` are those of a multipart form.
    OpenedRequest Open(const httplib::Request& request, const std::string& body, const httplib::Params& fields) const;
    static void Seal(httplib::Response& response, const base::RsaKey& clientKey);

private:
    std::optional<std::string> Decrypt(const httplib::Request& request, const std::string& base64) const;
    OpenedRequest::Signature Verify(const httplib::Params& params) const;

    std::shared_future<base::RsaKey> m_signingKey;
    std::shared_future<base::RsaKey> m_serviceKey;
    LockedMap<std::string, base::RsaKey> m_clients;
};

} // namespace sim
