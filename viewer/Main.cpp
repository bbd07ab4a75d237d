// PadViewer shows one device. The client starts it with the play parameters as its argument.

#include "base/Log.h"
#include "base/Path.h"
#include "base/Process.h"
#include "base/ScopeExit.h"
#include "channel/PlayParams.h"
#include "viewer/PlayMgr.h"

#include <objbase.h>
#include <timeapi.h>

namespace {

channel::PlayParamMap ParseCommandLine() {
    channel::PlayParamMap params;
    for (const std::string& argument : base::CommandLineArguments()) {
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

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    CoInitialize(nullptr);
    const base::ScopeExit endCom([] { CoUninitialize(); });

    const channel::PlayParamMap params = ParseCommandLine();
    if (params.empty()) {
        viewer::PlayMgr::SLOGE("exits...");
        return 0;
    }

    JoinPlayLog();
    // At the default 16 ms a tick, polling could not keep up with the camera and the microphone together.
    timeBeginPeriod(1);
    const base::ScopeExit endPeriod([] { timeEndPeriod(1); });

    viewer::PlayMgr().Run(instance, params);
    return 0;
}
