/*
 * Starts the simulator as a child process, learns its address from a file and steers it over HTTP
 * with JSON bodies. Start removes the old address file and launches the program, then WaitUntilUp
 * polls until the file has content or the process has ended. After that, Get and Post prefix each
 * path with m_address, and the other calls build on these two. A failed reply or text that is not
 * JSON becomes a std::runtime_error.
 */
#include "support/Simulator.h"

#include "base/AppSettings.h"
#include "base/Files.h"
#include "base/HttpClient.h"
#include "support/Wait.h"

#include <stdexcept>

namespace test {
namespace {

std::string AddressFile() {
    return base::ProgramFolder() + "Simulator.address";
}

base::Process Start(int devices, const base::ProcessGroup& group, bool again = false) {
    // An address left by an earlier run would make WaitUntilUp return before the new process is
    // ready.
    base::RemoveFile(AddressFile());
    std::vector<std::string> arguments{"--devices", std::to_string(devices)};
    if (again)
        arguments.emplace_back("--again");
    // Wine's heap checking is for the code under test; it would make the simulator's cryptography several times slower.
    const std::string debugChannels = base::EnvironmentVariable("WINEDEBUG");
    // A child takes its environment when it is created, so the variable is changed just around the
    // start and put back before a failure can throw.
    SetEnvironmentVariableA("WINEDEBUG", "-all");
    auto process = base::StartProcess(base::ProgramFolder() + "TessaruneSim.exe", arguments, &group);
    SetEnvironmentVariableA("WINEDEBUG", debugChannels.c_str());
    if (!process)
        throw std::runtime_error("TessaruneSim.exe does not start");
    return std::move(*process);
}

Json::Value Parsed(std::string_view text) {
    auto json = base::ParseJson(text);
    if (!json)
        throw std::runtime_error("no JSON: " + std::string(text));
    return std::move(*json);
}

Json::Value Send(const base::HttpCall& call) {
    const base::HttpReply reply = base::HttpClient().Send(call);
    if (!reply.Ok())
        throw std::runtime_error(call.url + ": " + std::to_string(reply.status) + ' ' + reply.errorText + reply.body);
    return Parsed(reply.body);
}

} // namespace

Simulator::Simulator(int devices) : m_devices(devices), m_process(Start(devices, m_group)) {
    WaitUntilUp();
}

void Simulator::Restart() {
    // WaitUntilUp overwrites m_address, so the old one is kept for the comparison.
    const std::string before = m_address;
    m_process = Start(m_devices, m_group, true);
    WaitUntilUp();
    if (m_address != before)
        throw std::runtime_error("the simulator came back at " + m_address + ", not at " + before);
}

void Simulator::WaitUntilUp() {
    const auto settled = [this] {
        // Ending on a dead process too saves waiting out the limit when the program fails at once.
        // The address is then still empty, which the check below turns into an exception.
        m_address = base::ReadFileBytes(AddressFile()).value_or("");
        return !m_address.empty() || !m_process.IsRunning();
    };
    if (!WaitFor(settled) || m_address.empty())
        throw std::runtime_error("the simulator does not come up");
    base::AppSettings::instance().Reload();
}

Simulator::~Simulator() {
    // Also runs after a test has called Kill itself.
    Kill();
}

Json::Value Simulator::Get(const std::string& path) const {
    return Send({.url = m_address + path});
}

Json::Value Simulator::Post(const std::string& path, const Json::Value& body) const {
    return Send({.method = base::HttpMethod::Post,
                 .url = m_address + path,
                 .headers = {{"Content-Type", "application/json"}},
                 .body = base::WriteJson(body)});
}

// The match is on the end of the path, so an empty pathEnd takes in every request.
std::vector<Json::Value> Simulator::Requests(const std::string& pathEnd) const {
    std::vector<Json::Value> params;
    for (const Json::Value& request : Get("/sim/requests")) {
        if (request["path"].asString().ends_with(pathEnd))
            params.push_back(request["params"]);
    }
    return params;
}

// n counts from 1 and must not be 0: the second request is params[1]. The vector returned from is
// the one that the last poll filled.
Json::Value Simulator::WaitForRequest(const std::string& pathEnd, size_t n) const {
    std::vector<Json::Value> params;
    return WaitFor([&] { return (params = Requests(pathEnd)).size() >= n; }) ? params[n - 1] : Json::Value();
}

// Reaching WaitFor's limit ends the wait like quiet does, without an exception.
void Simulator::WaitForQuiet(const std::string& pathEnd, std::chrono::milliseconds quiet) const {
    (void)WaitFor(Settled([&] { return Requests(pathEnd).size(); }, quiet));
}

void Simulator::Override(const std::string& path, std::string_view how) const {
    Json::Value body = Parsed(how);
    // Set after parsing, so it replaces a "path" given in the text.
    body["path"] = path;
    Post("/sim/replies", body);
}

// The failure lies in the reply's body: code 5 with message "no" posts {"path": ..., "times": 1,
// "body": {"code": 5, "msg": "no"}}, and no "status" is sent.
void Simulator::FailNext(const std::string& path, int code, const std::string& message, int times) const {
    const Json::Value envelope = base::JsonObject({{"code", code}, {"msg", message}});
    Post("/sim/replies", base::JsonObject({{"path", path}, {"times", times}, {"body", envelope}}));
}

void Simulator::ChangeDevice(const std::string& padCode, std::string_view members) const {
    Post("/sim/devices/" + padCode, Parsed(members));
}

void Simulator::ChangeAccount(const std::string& name, std::string_view members) const {
    Post("/sim/accounts/" + name, Parsed(members));
}

void Simulator::SetConfig(std::string_view members) const {
    Post("/sim/config", Parsed(members));
}

void Simulator::SetKnobs(std::string_view members) const {
    Post("/sim/knobs", Parsed(members));
}

void Simulator::Kill() const {
    m_process.Kill();
    // Killing a process does not wait for its end, so this gives it up to kPatience to be gone.
    m_process.Wait(kPatience);
}

} // namespace test
