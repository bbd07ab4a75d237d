#include "simulator/EarlierRun.h"

#include "base/Files.h"
#include "base/Json.h"

#include <stdexcept>

namespace sim {
namespace {

constexpr char kFileName[] = "SimulatorRun.json";
constexpr int kMostPort = 65535;

struct Record {
    std::string service;
    std::string web;
    std::string certificate;
    std::string certificateKey;
    std::string signingKey;

    void Fields(auto& field) {
        field("service", service);
        field("web", web);
        field("certificate", certificate);
        field("certificateKey", certificateKey);
        field("signingKey", signingKey);
    }
};

// "https://127.0.0.1:port"; 0 for an address without a port.
int PortOf(const std::string& address) {
    const size_t colon = address.rfind(':');
    const auto port = colon == std::string::npos ? std::nullopt : base::ParseNumber(address.substr(colon + 1));
    return port && *port > 0 && *port <= kMostPort ? static_cast<int>(*port) : 0;
}

} // namespace

std::optional<EarlierRun> ReadEarlierRun(const std::string& folder) {
    const auto record = base::ParseJsonAs<Record>(base::ReadTextFile(folder + kFileName).value_or(""));
    if (!record)
        return std::nullopt;
    auto certificate = Certificate::FromPem(record->certificate, record->certificateKey);
    auto signingKey = base::RsaKey::FromPem(record->signingKey);
    const int servicePort = PortOf(record->service), webPort = PortOf(record->web);
    if (!certificate || !signingKey || signingKey->PrivatePem().empty() || servicePort == 0 || webPort == 0)
        return std::nullopt;
    return EarlierRun{std::move(*certificate), std::move(*signingKey), servicePort, webPort};
}

void KeepRun(const std::string& folder, const Addresses& addresses, const Certificate& certificate,
             const std::string& signingKeyPem) {
    const Record record{addresses.service, addresses.web, certificate.Pem(), certificate.KeyPem(), signingKeyPem};
    if (!base::WriteFileSafe(folder + kFileName, base::WriteJson(base::ToJson(record))))
        throw std::runtime_error("cannot write " + folder + kFileName);
}

} // namespace sim
