// What a run of the simulator leaves in its own folder, so that the next one can come back at the same addresses
// with the same certificate and signing key, and a client that read its settings and CA file at start still reaches
// it. It holds private keys, so it goes into the simulator's folder alone, never into a client's. Main thread.
#pragma once

#include "base/Crypto.h"
#include "simulator/service/Call.h"
#include "simulator/service/Certificate.h"

#include <optional>
#include <string>

namespace sim {

struct EarlierRun {
    Certificate certificate;
    base::RsaKey signingKey;
    int servicePort = 0;
    int webPort = 0;
};

// Nothing when the folder holds no whole and sound record of a run.
std::optional<EarlierRun> ReadEarlierRun(const std::string& folder);
// Throws std::runtime_error when the file cannot be written.
void KeepRun(const std::string& folder, const Addresses& addresses, const Certificate& certificate,
             const std::string& signingKeyPem);

} // namespace sim
