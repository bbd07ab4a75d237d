// Windows' trusted root certificates for OpenSSL, read only when a chain needs an issuer that a store lacks. Under
// Wine reading them takes about a third of a second, which a service whose certificate the settings' CA file vouches
// for need not wait. Any thread.
#pragma once

#include <openssl/x509.h>

namespace base {

// Lets the store find Windows' roots besides its own certificates. False when OpenSSL refused.
bool AddWindowsRoots(X509_STORE* store);

} // namespace base
