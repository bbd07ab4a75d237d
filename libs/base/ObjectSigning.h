// How a PUT into the object storage is signed, for the client that puts and for the simulated store that checks
// (docs/service-protocol.md). Any thread.
#pragma once

#include <string>
#include <string_view>

// Temporary credentials, as the service hands them out.
struct StoreCredentials {
    std::string accessKeyId;
    std::string secretAccessKey;
    std::string sessionToken;

    bool IsComplete() const { return !accessKeyId.empty() && !secretAccessKey.empty() && !sessionToken.empty(); }
    void Fields(auto& field) {
        field("accessKeyId", accessKeyId);
        field("secretAccessKey", secretAccessKey);
        field("sessionToken", sessionToken);
    }
};

namespace object_store {

inline constexpr char kDateHeader[] = "x-tsr-date";
inline constexpr char kTokenHeader[] = "x-tsr-security-token";
inline constexpr char kContentHeader[] = "x-tsr-content-sha256";
inline constexpr char kScheme[] = "TSR-HMAC-SHA256";

// What both ends sign: the method, the path as sent, the date, the body's digest and the token, one a line.
std::string CanonicalText(std::string_view path, std::string_view date, std::string_view contentSha256,
                          std::string_view token);
// Lower-case hexadecimal of HMAC-SHA256 under the secret.
std::string Signature(std::string_view secret, std::string_view canonical);

} // namespace object_store
