// Puts files into the service's object storage under temporary credentials, one signed PUT per object
// (docs/service-protocol.md). Blocking; for worker threads, one at a time for each object.
#pragma once

#include "base/HttpClient.h"
#include "base/ObjectSigning.h"

#include <stop_token>
#include <string>

class ObjectStore {
public:
    // `base` is the storage address, without a trailing slash.
    ObjectStore(std::string base, StoreCredentials credentials);

    // `key` begins with a slash. True once the store has answered 200; a transfer that fails is tried once more.
    [[nodiscard]] bool Put(const std::string& key, std::string_view bytes, const std::stop_token& stop = {});
    const std::string& LastError() const { return m_lastError; }

private:
    const std::string m_base;
    const StoreCredentials m_credentials;
    base::HttpClient m_http;
    std::string m_lastError;
};
