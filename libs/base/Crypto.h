// Digests, random bytes, AES and RSA on OpenSSL. Bytes travel in std::string. Any thread.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

struct evp_pkey_st;

namespace util::algorithm {

// Digests are lower-case hexadecimal; that of a file which cannot be read is empty. A file's digest is also empty when
// the stop is requested: it is looked for between two reads, so a large file holds nobody who waits for the stop.
std::string CalcStringMD5(std::string_view bytes);
std::string CalcStringSHA1(std::string_view bytes);
std::string CalcFileMD5(const std::string& path, const std::stop_token& stop = {});
std::string CalcFileSHA1(const std::string& path, const std::stop_token& stop = {});

// AES-128-CBC under the table's entry at (selector / 1000) mod its size, that entry being both key and vector, as
// Base64. The selector is a time in milliseconds as decimal text, so that the service can tell which entry was used.
// Nothing for a selector that is no such number, an empty table or an entry that is not 16 bytes long.
std::optional<std::string> EncryptWithKeyTable(std::string_view plain, std::string_view selector,
                                               const std::vector<std::string>& keyTable);

} // namespace util::algorithm

namespace base {

// The 32 raw bytes of HMAC-SHA256 under the key, and SHA-256 as lower-case hexadecimal.
std::string HmacSha256(std::string_view key, std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);

// Fit for keys. Throws std::runtime_error when the system has no randomness to give.
std::string RandomBytes(std::size_t count);
// A random (version 4) UUID in lower case, without braces.
std::string NewUuid();

// The size of an AES-128 key and of its initialisation vector.
inline constexpr std::size_t kAesBlockSize = 16;

// AES-128-CBC with PKCS#7 padding. Nothing for a key or vector of another size, or for bad padding.
std::optional<std::string> AesEncrypt(std::string_view key, std::string_view iv, std::string_view plain);
std::optional<std::string> AesDecrypt(std::string_view key, std::string_view iv, std::string_view cipher);

// An RSA key pair, or its public half. It never changes, so copies are cheap and may be used by several threads.
class RsaKey {
public:
    // 2048 bits. Takes a noticeable fraction of a second: keep it off the UI thread.
    static std::optional<RsaKey> Generate();
    // A private or a public key; keys under a pass phrase are refused.
    static std::optional<RsaKey> FromPem(std::string_view pem);

    std::string PublicPem() const;
    // Empty for a public key.
    std::string PrivatePem() const;

    // PKCS#1 v1.5 over the MD5 digest, as raw bytes. Nothing for a public key.
    std::optional<std::string> SignMd5(std::string_view message) const;
    [[nodiscard]] bool VerifyMd5(std::string_view message, std::string_view signature) const;

    // OAEP with SHA-1 and MGF1; a 2048-bit key takes at most 214 bytes.
    std::optional<std::string> Encrypt(std::string_view plain) const;
    std::optional<std::string> Decrypt(std::string_view cipher) const;

private:
    static std::optional<RsaKey> Adopt(evp_pkey_st* key);
    RsaKey() = default;

    std::shared_ptr<evp_pkey_st> m_key;
};

} // namespace base
