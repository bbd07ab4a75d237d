// The scheme that protects requests and replies: signature, key exchange and encryption (docs/service-protocol.md).
// No other class knows an algorithm or a key. Any thread.
#pragma once

#include "base/Crypto.h"
#include "base/Guarded.h"
#include "base/HttpClient.h"
#include "base/Singleton.h"
#include "service/ServiceResult.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <stop_token>

// In key byte order, which is the order that is signed.
using ServiceParams = std::map<std::string, std::string>;

// "k=v&k=v", percent-encoded.
std::string EncodeQuery(const ServiceParams& params);
// The value of "cliSign" for these parameters; empty when the settings hold no signing key.
std::string RequestSignature(const ServiceParams& params);

class ServiceWire : public vokt::singleton<ServiceWire> {
public:
    // Names a key of the service; empty stands for none.
    using KeyId = std::string;

    std::string Sign(const ServiceParams& params);
    // Stands for a body among the signed parameters.
    static std::string Digest(std::string_view body);

    // Returns the text encrypted, in Base64, and gives the call the headers that let the service read it.
    // Nothing while no key is held.
    std::optional<std::string> Seal(std::string_view plain, base::HttpCall& call) const;
    // The reply's body, decrypted when it came encrypted. Nothing when that fails.
    std::optional<std::string> Open(const base::HttpReply& reply);

    // Makes this process's key pair, unless it exists.
    void PrepareKeyPair();
    KeyId CurrentKey() const;
    void ForgetServerKey();
    // Asks the service for a key, unless another thread has replaced `stale` meanwhile. One request at a time: a thread
    // that waited for another's request which found the service silent takes that failure rather than wait again.
    ServiceResult RefreshKey(const KeyId& stale, const std::stop_token& stop, std::chrono::seconds limit = kKeyTimeout);

    // How long a request for a key may take, unless its caller is in more of a hurry.
    static constexpr std::chrono::seconds kKeyTimeout{20};

private:
    struct ServerKey {
        KeyId id;
        std::optional<base::RsaKey> key;
        bool refreshing = false;
        // Counts the requests for a key, with how the last one ended.
        unsigned rounds = 0;
        ServiceResult last;
    };
    struct SigningKey {
        std::string pem;
        std::optional<base::RsaKey> key;
    };

    std::optional<base::RsaKey> OwnKey();
    ServiceResult FetchKey(const std::stop_token& stop, std::chrono::seconds limit);

    base::Guarded<std::optional<base::RsaKey>> m_own;
    base::Guarded<SigningKey> m_signing;
    base::Guarded<ServerKey> m_server;
    std::condition_variable_any m_refreshed;
};
