// Runs TessaruneSim.exe for one test and steers it (docs/simulator.md). The test's target NEEDS TessaruneSim.
// The settings file lies in the test's program folder, so this process and the programs it starts reach the simulator.
#pragma once

#include "base/Json.h"
#include "base/Process.h"

#include <chrono>
#include <string>
#include <vector>

namespace test {

class Simulator {
public:
    // Returns once the simulator answers. This and the calls below throw std::runtime_error when it does not.
    explicit Simulator(int devices = 12);
    ~Simulator();

    // Of the web pages and the steering paths.
    const std::string& Address() const { return m_address; }
    Json::Value Get(const std::string& path) const;
    Json::Value Post(const std::string& path, const Json::Value& body = Json::objectValue) const;

    // The parameters of each request so far whose path ends so, oldest first.
    std::vector<Json::Value> Requests(const std::string& pathEnd) const;
    // Those of the n-th such request, once it has come; null when it does not.
    Json::Value WaitForRequest(const std::string& pathEnd, size_t n = 1) const;
    // Until no request whose path ends so has come for that long.
    void WaitForQuiet(const std::string& pathEnd, std::chrono::milliseconds quiet) const;

    // `how` is JSON text with any of "times", "body", "status", "delayMs", "drop", "dropAtByte", "cut" and "garble".
    void Override(const std::string& path, std::string_view how) const;
    void FailNext(const std::string& path, int code, const std::string& message, int times = 1) const;

    Json::Value Device(const std::string& padCode) const { return Post("/sim/devices/" + padCode); }
    // Each takes the JSON text of the members to change.
    void ChangeDevice(const std::string& padCode, std::string_view members) const;
    void ChangeAccount(const std::string& name, std::string_view members) const;
    void SetConfig(std::string_view members) const;
    void SetKnobs(std::string_view members) const;

    // The digits of the latest picture code.
    std::string PictureCode() const { return Get("/sim/picture-code")["code"].asString(); }
    // As an outage: from here on nothing listens at the service's addresses.
    void Kill() const;
    // After Kill: the simulator comes back at the same addresses with the same certificate and keys, but with no
    // memory of sessions, devices, requests or knobs. Returns once it answers; throws when it does not.
    void Restart();

private:
    void WaitUntilUp();

    int m_devices;
    base::ProcessGroup m_group;
    base::Process m_process;
    std::string m_address;
};

} // namespace test
