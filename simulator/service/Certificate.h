// A self-signed TLS certificate for this computer's loopback names, good for one run of the simulator.
#pragma once

#include "base/Owned.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <string>

namespace sim {

struct Certificate {
    // Throws std::runtime_error when OpenSSL fails.
    static Certificate Make();
    std::string Pem() const;

    base::Owned<EVP_PKEY, EVP_PKEY_free> key;
    base::Owned<X509, X509_free> x509;
};

} // namespace sim
