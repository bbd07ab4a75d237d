// TessaruneSim: the service and its phones on this computer (docs/simulator.md). It runs until it is ended.

#include "base/AppSettings.h"
#include "base/Files.h"
#include "base/Process.h"
#include "base/Text.h"
#include "simulator/EarlierRun.h"
#include "simulator/LoopbackServer.h"
#include "simulator/OutsidePages.h"
#include "simulator/ServedPhones.h"
#include "simulator/service/Certificate.h"
#include "simulator/service/Rewards.h"
#include "simulator/service/Steering.h"
#include "simulator/web/ShopPages.h"
#include "simulator/web/WebPages.h"

#include <cstdio>

namespace {

constexpr char kCaFileName[] = "SimulatorCa.pem";
// Written last: whoever finds it may start the client and steer.
constexpr char kAddressFileName[] = "Simulator.address";
constexpr int kMostDevices = 9999;

struct Options {
    int devices = 12;
    // The client's program folder.
    std::string folder = base::ProgramFolder();
    // Back at the addresses and with the keys of the run before, as a service that restarts.
    bool again = false;
    // The service offers the demo account its cloud disk, as it does to some accounts; a demo then shows all of it.
    bool cloudDisk = false;
};

std::optional<Options> ParseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--again" || arguments[i] == "--cloud-disk") {
            bool& flag = arguments[i] == "--again" ? options.again : options.cloudDisk;
            flag = true;
            continue;
        }
        const std::string value = i + 1 < arguments.size() ? arguments[i + 1] : "";
        const int number = base::ParseNumber(value).value_or(-1);
        if (arguments[i] == "--devices" && number >= 0 && number <= kMostDevices)
            options.devices = number;
        else if (arguments[i] == "--folder" && base::FolderExists(value))
            options.folder = value.ends_with('\\') ? value : value + '\\';
        else
            return std::nullopt;
        ++i;
    }
    return options;
}

void Write(const std::string& path, std::string_view text) {
    if (!base::WriteFileSafe(path, text))
        throw std::runtime_error("cannot write " + path);
}

// What the file says besides stays, and so does its browser unless the environment names one.
void WriteSettings(const std::string& folder, const sim::Addresses& addresses, const std::string& signingKey) {
    const std::string path = folder + base::kSettingsFileName;
    auto settings = base::ParseSettings(base::ReadTextFile(path).value_or("{}"), folder).value_or(base::Settings());
    settings.environment = base::kDefaultEnvironment;
    base::ServerEnvironment& server = settings.environments[std::to_string(settings.environment)];
    server = {.caFile = kCaFileName, .signingKey = signingKey};
    server.keyTable = sim::SigninKeyTable();
    server.api = server.screen = server.report = server.metric = server.test = server.storage = addresses.service;
    server.pay = server.web = server.site = server.redirectOrigin = addresses.web;
    settings.syncHelpUrl = addresses.web + "/help/sync.html";
    settings.weiboPage = addresses.web + "/community/weibo";
    settings.forumPage = addresses.web + "/community/forum";
    if (const std::string browser = base::EnvironmentVariable("TESSARUNE_BROWSER"); !browser.empty()) {
        settings.browserPath = browser;
        settings.browserArguments = util::StringU::Split(base::EnvironmentVariable("TESSARUNE_BROWSER_ARGUMENTS"), " ");
    }
    Write(path, base::FormatSettings(settings));
}

void Run(const Options& options) {
    base::RemoveFile(options.folder + kAddressFileName);
    // Its own folder, not the client's: the earlier run's record holds private keys.
    const std::string ownFolder = base::ProgramFolder();
    std::optional<sim::EarlierRun> before;
    if (options.again && !(before = sim::ReadEarlierRun(ownFolder)))
        throw std::runtime_error("no earlier run to take up in " + ownFolder);

    sim::ServedPhones phones;
    sim::Service service(options.devices, phones, before ? std::optional(before->signingKey) : std::nullopt);
    if (options.cloudDisk)
        service.LockWorld()->FindAccount("demo")->cloudDisk.display = true;
    const sim::Certificate certificate = before ? std::move(before->certificate) : sim::Certificate::Make();
    httplib::SSLServer secure(certificate.x509.get(), certificate.key.get());
    httplib::Server plain;
    sim::LoopbackServer serviceListener(secure, "https", before ? before->servicePort : 0);
    sim::LoopbackServer webListener(plain, "http", before ? before->webPort : 0);
    const sim::Addresses addresses{serviceListener.Address(), webListener.Address()};

    service.Attach(secure, addresses);
    sim::AddSteering(plain, service);
    phones.Attach(service, plain);
    sim::AddWebPages(plain);
    sim::AddShopPages(plain, service);
    sim::AddOutsidePages(plain, service);
    serviceListener.Start();
    webListener.Start();

    sim::KeepRun(ownFolder, addresses, certificate, service.SigningKeyPem());
    Write(options.folder + kCaFileName, certificate.Pem());
    WriteSettings(options.folder, addresses, service.SigningKeyPem());
    Write(options.folder + kAddressFileName, addresses.web);
    std::printf("service %s, web pages and steering %s\n", addresses.service.c_str(), addresses.web.c_str());
    std::fflush(stdout);
    serviceListener.Wait();
}

} // namespace

int wmain() {
    const std::optional<Options> options = ParseOptions(base::CommandLineArguments());
    if (!options) {
        std::fputs("usage: TessaruneSim [--devices 0..9999] [--folder CLIENT_FOLDER] [--again] [--cloud-disk]\n",
                   stderr);
        return 2;
    }
    try {
        Run(*options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "TessaruneSim: %s\n", error.what());
    }
    return 1;
}
