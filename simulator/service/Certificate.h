// A self-signed TLS certificate for this computer's loopback names, made at a start or kept from the run before.
#pragma once

#include "base/Owned.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <optional>
#include <string>

namespace sim {

struct Certificate {
    // Throws std::runtime_error when OpenSSL fails.
    static Certificate Make();
    // Nothing unless both texts hold what Pem and KeyPem gave.
    static std::optional<Certificate> FromPem(const std::string& pem, const std::string& keyPem);
    std::string Pem() const;
    // The private key: it stays in the simulator's own folder.
    std::string KeyPem() const;

    base::Owned<EVP_PKEY, EVP_PKEY_free> key;
    base::Owned<X509, X509_free> x509;
};

} // namespace sim
