// PadViewer shows one device. The client starts it with the public play parameters as its argument, or hands them
// over later to a viewer that it started in standby, and leaves the secret ones in the device's mailbox.

#include "base/Log.h"
#include "base/Path.h"
#include "base/Process.h"
#include "base/ScopeExit.h"
#include "channel/ViewerStart.h"
#include "viewer/PlayMgr.h"

#include <objbase.h>
#include <timeapi.h>

namespace {

using namespace std::chrono_literals;

// The client writes them before it starts the viewer; only a client that is stuck keeps them back this long.
constexpr auto kSecretsLimit = 5s;

channel::PlayParamMap ParseArguments(const std::vector<std::string>& arguments) {
    channel::PlayParamMap params;
    for (const std::string& argument : arguments) {
        if (!argument.empty() && !channel::AddPlayParams(argument, params))
            viewer::PlayMgr::SLOGE("parse failed: an argument of %zu bytes", argument.size());
    }
    return params;
}

// The channel logs through this program's own instance. Its lines are rare, so they join the play log without a
// writer thread.
void JoinPlayLog() {
    TSLog& log = TSLog::instance();
    log.SetLevel(LogLevel::Warning);
    log.Start({.folder = util::Path::GetLogPath(), .filePrefix = "playWnd", .keepDays = 0});
    log.Stop();
}

// Without them the window names the missing session, and has no way to the device. False when the client has gone
// meanwhile, and nobody is left to play for.
bool TakeSecrets(channel::PlayParamMap& params) {
    const channel::PlayParams known = channel::ReadPlayParams(params);
    const auto client = reinterpret_cast<HWND>(static_cast<std::intptr_t>(known.mainWnd));
    const auto clientRuns = [client] { return !client || IsWindow(client); };
    if (!channel::TakePlaySecrets(known.padCode, params, kSecretsLimit, clientRuns))
        viewer::PlayMgr::SLOGW("the play parameters came without the sessions");
    return clientRuns();
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    CoInitialize(nullptr);
    const base::ScopeExit endCom([] { CoUninitialize(); });

    std::vector<std::string> arguments = base::CommandLineArguments();
    // Started in standby, ahead of need: what a normal start has on its command line comes when a device is chosen.
    if (const HANDLE pipe = channel::StandbyPipe(arguments)) {
        const base::UniqueHandle ownPipe(pipe);
        auto argument = channel::AwaitArgument(pipe);
        if (!argument)
            return 0;
        arguments = {std::move(*argument)};
    }
    channel::PlayParamMap params = ParseArguments(arguments);
    if (params.empty()) {
        viewer::PlayMgr::SLOGE("exits...");
        return 0;
    }

    JoinPlayLog();
    if (!TakeSecrets(params)) {
        viewer::PlayMgr::SLOGE("exits...");
        return 0;
    }
    // At the default 16 ms a tick, polling could not keep up with the camera and the microphone together.
    timeBeginPeriod(1);
    const base::ScopeExit endPeriod([] { timeEndPeriod(1); });

    viewer::PlayMgr().Run(instance, params);
    return 0;
}
