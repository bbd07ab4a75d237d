/*
 * Makes a self-signed certificate with its key for the local host, and turns such a pair into PEM
 * text and back. Make throws when a step fails, while FromPem returns nothing, so a caller can
 * fall back to making a new pair.
 */
#include "simulator/service/Certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace sim {
namespace {

std::string Written(const auto& write) {
    const base::Owned<BIO, BIO_free> out(BIO_new(BIO_s_mem()));
    if (!out || write(out.get()) != 1)
        return {};
    char* data = nullptr;
    const long size = BIO_get_mem_data(out.get(), &data);
    // The BIO owns the buffer and frees it on return, so the string takes a copy.
    return {data, static_cast<size_t>(size)};
}

} // namespace

Certificate Certificate::Make() {
    constexpr long kDaySeconds = 24 * 60 * 60;
    constexpr unsigned char kName[] = "Tessarune simulator";

    // An elliptic-curve key, because it is made in no time.
    Certificate made;
    made.key.reset(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    made.x509.reset(X509_new());
    const base::Owned<X509_EXTENSION, X509_EXTENSION_free> hosts(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"));
    X509* const x509 = made.x509.get();
    X509_NAME* const name = x509 ? X509_get_subject_name(x509) : nullptr;

    // The order matters: the issuer is copied from the finished subject name, and the signature
    // comes last because it covers everything before it. The start lies a day back, so a clock
    // that runs somewhat behind still accepts the certificate.
    const bool ok = made.key && name && hosts && X509_set_version(x509, X509_VERSION_3) &&
                    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1) &&
                    X509_gmtime_adj(X509_getm_notBefore(x509), -kDaySeconds) &&
                    X509_gmtime_adj(X509_getm_notAfter(x509), 365 * kDaySeconds) &&
                    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, kName, -1, -1, 0) &&
                    X509_set_issuer_name(x509, name) && X509_set_pubkey(x509, made.key.get()) &&
                    X509_add_ext(x509, hosts.get(), -1) && X509_sign(x509, made.key.get(), EVP_sha256());
    if (!ok)
        throw std::runtime_error("cannot make a certificate");
    return made;
}

std::optional<Certificate> Certificate::FromPem(const std::string& pem, const std::string& keyPem) {
    const auto reader = [](const std::string& text) {
        // The BIO reads the text in place, so the text must outlive it.
        return base::Owned<BIO, BIO_free>(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())));
    };
    Certificate kept;
    if (const auto in = reader(pem))
        kept.x509.reset(PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr));
    if (const auto in = reader(keyPem))
        kept.key.reset(PEM_read_bio_PrivateKey(in.get(), nullptr, nullptr, nullptr));
    // Two readable halves are not enough: the key must also match the certificate's public key.
    if (!kept.x509 || !kept.key || X509_check_private_key(kept.x509.get(), kept.key.get()) != 1)
        return std::nullopt;
    return kept;
}

std::string Certificate::Pem() const {
    return Written([this](BIO* out) { return PEM_write_bio_X509(out, x509.get()); });
}

std::string Certificate::KeyPem() const {
    return Written(
        [this](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

} // namespace sim
