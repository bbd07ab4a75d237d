#include "base/Crypto.h"

#include "base/BinaryText.h"
#include "base/Files.h"
#include "base/OpenSslThread.h"
#include "base/Owned.h"

#include <openssl/decoder.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include <charconv>
#include <climits>
#include <fstream>
#include <stdexcept>

namespace {

using Bio = base::Owned<BIO, BIO_free>;
using CipherContext = base::Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free>;
using DecoderContext = base::Owned<OSSL_DECODER_CTX, OSSL_DECODER_CTX_free>;
using DigestContext = base::Owned<EVP_MD_CTX, EVP_MD_CTX_free>;
using KeyContext = base::Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free>;

constexpr int kRsaBits = 2048;
// Three primes are as hard to factor at this size and are found several times faster; peers cannot tell.
constexpr int kRsaPrimes = 3;
constexpr std::size_t kFileChunkSize = 256 * 1024;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// An error left in the thread's queue would be blamed on its next TLS call.
std::nullopt_t Failed() {
    ERR_clear_error();
    return std::nullopt;
}

class Digest {
public:
    explicit Digest(const EVP_MD* kind) : m_ok(m_context && EVP_DigestInit_ex(m_context.get(), kind, nullptr) == 1) {}

    Digest& Add(std::string_view bytes) {
        m_ok = m_ok && EVP_DigestUpdate(m_context.get(), bytes.data(), bytes.size()) == 1;
        return *this;
    }

    std::string Hex() {
        std::string digest(EVP_MAX_MD_SIZE, '\0');
        unsigned int size = 0;
        if (!m_ok || EVP_DigestFinal_ex(m_context.get(), Buffer(digest), &size) != 1)
            return {};
        return base::ToHex({digest.data(), size});
    }

private:
    DigestContext m_context{EVP_MD_CTX_new()};
    bool m_ok;
};

std::string DigestOfFile(const EVP_MD* kind, const std::string& path, const std::stop_token& stop) {
    base::ReleaseOpenSslAtThreadEnd();
    std::ifstream file(base::FsPath(path), std::ios::binary);
    Digest digest(kind);
    std::string chunk(kFileChunkSize, '\0');
    while (file) {
        if (stop.stop_requested())
            return {};
        file.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        digest.Add({chunk.data(), static_cast<std::size_t>(file.gcount())});
    }
    return file.eof() && !file.bad() ? digest.Hex() : std::string();
}

enum class Direction { Decrypt = 0, Encrypt = 1 };

std::optional<std::string> Aes(Direction direction, std::string_view key, std::string_view iv, std::string_view input) {
    base::ReleaseOpenSslAtThreadEnd();
    if (key.size() != base::kAesBlockSize || iv.size() != base::kAesBlockSize ||
        input.size() > INT_MAX - base::kAesBlockSize)
        return std::nullopt;

    const CipherContext context(EVP_CIPHER_CTX_new());
    std::string output(input.size() + base::kAesBlockSize, '\0');
    int size = 0;
    int tail = 0;
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), Bytes(iv),
                          static_cast<int>(direction)) != 1 ||
        EVP_CipherUpdate(context.get(), Buffer(output), &size, Bytes(input), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), Buffer(output) + size, &tail) != 1)
        return Failed();
    output.resize(size + tail);
    return output;
}

std::optional<std::string> Oaep(Direction direction, EVP_PKEY* key, std::string_view input) {
    base::ReleaseOpenSslAtThreadEnd();
    const auto begin = direction == Direction::Encrypt ? EVP_PKEY_encrypt_init : EVP_PKEY_decrypt_init;
    const auto run = direction == Direction::Encrypt ? EVP_PKEY_encrypt : EVP_PKEY_decrypt;

    const KeyContext context(EVP_PKEY_CTX_new(key, nullptr));
    std::size_t size = EVP_PKEY_get_size(key);
    std::string output(size, '\0');
    if (!context || begin(context.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING) != 1 ||
        run(context.get(), Buffer(output), &size, Bytes(input), input.size()) != 1)
        return Failed();
    output.resize(size);
    return output;
}

template <class Writer>
std::optional<std::string> WritePem(Writer write) {
    base::ReleaseOpenSslAtThreadEnd();
    const Bio memory(BIO_new(BIO_s_mem()));
    if (!memory || write(memory.get()) != 1)
        return Failed();
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    return std::string(text, size);
}

} // namespace

namespace util::algorithm {

std::string CalcStringMD5(std::string_view bytes) {
    base::ReleaseOpenSslAtThreadEnd();
    return Digest(EVP_md5()).Add(bytes).Hex();
}

std::string CalcStringSHA1(std::string_view bytes) {
    base::ReleaseOpenSslAtThreadEnd();
    return Digest(EVP_sha1()).Add(bytes).Hex();
}

std::string CalcFileMD5(const std::string& path, const std::stop_token& stop) {
    return DigestOfFile(EVP_md5(), path, stop);
}

std::string CalcFileSHA1(const std::string& path, const std::stop_token& stop) {
    return DigestOfFile(EVP_sha1(), path, stop);
}

} // namespace util::algorithm

namespace base {

std::string RandomBytes(std::size_t count) {
    base::ReleaseOpenSslAtThreadEnd();
    std::string bytes(count, '\0');
    if (RAND_bytes_ex(nullptr, Buffer(bytes), count, 0) != 1)
        throw std::runtime_error("no random bytes");
    return bytes;
}

std::string NewUuid() {
    std::string bytes = RandomBytes(16);
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40); // version
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80); // variant
    std::string text = ToHex(bytes);
    for (const std::size_t dash : {8, 13, 18, 23})
        text.insert(dash, 1, '-');
    return text;
}

std::optional<std::string> AesEncrypt(std::string_view key, std::string_view iv, std::string_view plain) {
    return Aes(Direction::Encrypt, key, iv, plain);
}

std::optional<std::string> AesDecrypt(std::string_view key, std::string_view iv, std::string_view cipher) {
    return Aes(Direction::Decrypt, key, iv, cipher);
}

std::optional<RsaKey> RsaKey::Adopt(EVP_PKEY* key) {
    if (!key)
        return Failed();
    RsaKey adopted;
    adopted.m_key.reset(key, EVP_PKEY_free);
    return adopted;
}

std::optional<RsaKey> RsaKey::Generate() {
    base::ReleaseOpenSslAtThreadEnd();
    const KeyContext context(EVP_PKEY_CTX_new_id(EVP_PKEY_RSA, nullptr));
    EVP_PKEY* key = nullptr;
    if (context && EVP_PKEY_keygen_init(context.get()) == 1 &&
        EVP_PKEY_CTX_set_rsa_keygen_bits(context.get(), kRsaBits) == 1 &&
        EVP_PKEY_CTX_set_rsa_keygen_primes(context.get(), kRsaPrimes) == 1)
        EVP_PKEY_keygen(context.get(), &key);
    return Adopt(key);
}

std::optional<RsaKey> RsaKey::FromPem(std::string_view pem) {
    base::ReleaseOpenSslAtThreadEnd();
    EVP_PKEY* key = nullptr;
    const DecoderContext decoder(OSSL_DECODER_CTX_new_for_pkey(&key, "PEM", nullptr, "RSA", 0, nullptr, nullptr));
    const unsigned char* data = Bytes(pem);
    std::size_t size = pem.size();
    if (decoder && !pem.empty())
        OSSL_DECODER_from_data(decoder.get(), &data, &size);
    return Adopt(key);
}

std::string RsaKey::PublicPem() const {
    return WritePem([this](BIO* out) { return PEM_write_bio_PUBKEY(out, m_key.get()); }).value_or("");
}

std::string RsaKey::PrivatePem() const {
    const auto write = [this](BIO* out) {
        return PEM_write_bio_PrivateKey(out, m_key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    };
    return WritePem(write).value_or("");
}

std::optional<std::string> RsaKey::SignMd5(std::string_view message) const {
    base::ReleaseOpenSslAtThreadEnd();
    const DigestContext context(EVP_MD_CTX_new());
    std::size_t size = EVP_PKEY_get_size(m_key.get());
    std::string signature(size, '\0');
    if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_md5(), nullptr, m_key.get()) != 1 ||
        EVP_DigestSign(context.get(), Buffer(signature), &size, Bytes(message), message.size()) != 1)
        return Failed();
    signature.resize(size);
    return signature;
}

bool RsaKey::VerifyMd5(std::string_view message, std::string_view signature) const {
    base::ReleaseOpenSslAtThreadEnd();
    const DigestContext context(EVP_MD_CTX_new());
    const bool valid =
        context && EVP_DigestVerifyInit(context.get(), nullptr, EVP_md5(), nullptr, m_key.get()) == 1 &&
        EVP_DigestVerify(context.get(), Bytes(signature), signature.size(), Bytes(message), message.size()) == 1;
    ERR_clear_error();
    return valid;
}

std::optional<std::string> RsaKey::Encrypt(std::string_view plain) const {
    return Oaep(Direction::Encrypt, m_key.get(), plain);
}

std::optional<std::string> RsaKey::Decrypt(std::string_view cipher) const {
    return Oaep(Direction::Decrypt, m_key.get(), cipher);
}

} // namespace base

namespace base {

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    ReleaseOpenSslAtThreadEnd();
    std::string mac(EVP_MAX_MD_SIZE, '\0');
    size_t length = 0;
    if (!EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, key.data(), key.size(),
                   reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                   reinterpret_cast<unsigned char*>(mac.data()), mac.size(), &length))
        return {};
    mac.resize(length);
    return mac;
}

std::string Sha256Hex(std::string_view bytes) {
    ReleaseOpenSslAtThreadEnd();
    return Digest(EVP_sha256()).Add(bytes).Hex();
}

} // namespace base

namespace util::algorithm {

std::optional<std::string> EncryptWithKeyTable(std::string_view plain, std::string_view selector,
                                               const std::vector<std::string>& keyTable) {
    int64_t millis = -1;
    const auto [end, error] = std::from_chars(selector.data(), selector.data() + selector.size(), millis);
    if (error != std::errc() || end != selector.data() + selector.size() || millis < 0 || keyTable.empty())
        return std::nullopt;
    const std::string& key = keyTable[static_cast<size_t>((millis / 1000) % static_cast<int64_t>(keyTable.size()))];
    std::optional<std::string> cipher = base::AesEncrypt(key, key, plain);
    if (!cipher)
        return std::nullopt;
    return CommonUtil::Base64Encode(*cipher);
}

} // namespace util::algorithm
