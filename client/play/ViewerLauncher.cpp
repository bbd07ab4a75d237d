#include "play/ViewerLauncher.h"

#include "base/Log.h"
#include "base/Path.h"
#include "channel/ViewerStart.h"

#include <algorithm>

namespace {

using namespace std::chrono_literals;

constexpr auto kWatchPeriod = 200ms;
// Well within the time for which a viewer waits for the device that it wants to switch to.
constexpr auto kTimeToClose = 5s;
constexpr auto kTimeAtExit = 1s;
constexpr auto kStandbyDelay = 0ms;
// Far more than a process takes to end once it is killed.
constexpr auto kTimeToEnd = 200ms;

channel::MsgMgr& Channels() {
    return channel::MsgMgr::instance();
}

// A kill only starts the end: until the process has gone, its channel's thread can still take a record from the
// device's mailboxes, such as the sessions that are put there next for the device's new viewer.
void EndNow(const base::Process& process) {
    process.Kill();
    process.Wait(kTimeToEnd);
}

} // namespace

ViewerLauncher::ViewerLauncher(Listener listener) : m_listener(std::move(listener)) {
    // What a viewer opens for the user, such as the screenshot folder, must not end with the client.
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | JOB_OBJECT_LIMIT_SILENT_BREAKAWAY_OK;
    SetInformationJobObject(m_group.Handle(), JobObjectExtendedLimitInformation, &limits, sizeof limits);
}

bool ViewerLauncher::Open(const channel::PlayParams& params) {
    const std::string& padCode = params.padCode;
    const std::string program = util::Path::GetPadViewerExePath();
    if (program.empty()) {
        TS_LOG_ERROR("play ui is null");
        return false;
    }
    // Two viewers must not share the mailboxes.
    for (const Viewer& former : m_viewers) {
        if (former.padCode == padCode && IsWindow(former.window))
            EndNow(former.process);
    }
    // One whose program file has been replaced since it started, as by an update, would run the old program: it
    // ends without its pipe, and the click starts the new file.
    if (m_standby && !m_standby->RunsCurrentProgram()) {
        TS_LOG_INFO("the viewer's program has changed since the standby started");
        m_standby.reset();
    }
    // One that died while it waited is not used, and a new one is started as for one that was taken.
    std::optional<base::Process> process;
    if (m_standby)
        process = std::exchange(m_standby, std::nullopt)->Hand(Channels(), params);
    if (!process)
        process = channel::StartViewer(Channels(), program, params, &m_group);
    if (m_standbyWanted)
        PrepareStandby();
    if (!process)
        return false;
    AllowSetForegroundWindow(process->Id());
    m_viewers.push_back({std::move(*process), padCode});

    Channels().Start([this, token = m_lifetime.Token()](const std::string& from, const auto& message) {
        CMessageWindow::instance().PostTask(token, [this, from, message] { OnMessage(from, message); });
    });
    Watch();
    return true;
}

bool ViewerLauncher::IsReachable(const std::string& padCode) const {
    return Channels().HasDevMemory(padCode);
}

void ViewerLauncher::Send(const std::string& padCode, const channel::to_viewer::Any& message) {
    Channels().SendMsg(padCode, message);
}

void ViewerLauncher::Close(const std::string& padCode) {
    AskToClose(padCode, 0);
    if (Viewer* viewer = Find(padCode))
        viewer->released = true;
    Channels().RemoveMemoryMap(padCode);
}

void ViewerLauncher::AskToClose(const std::string& padCode, int reason) {
    Viewer* viewer = Find(padCode);
    if (!viewer || viewer->deadline)
        return;
    viewer->deadline = Clock::now() + kTimeToClose;
    if (viewer->window)
        PostMessageW(viewer->window, WM_CLOSE, reason, 0);
    else
        EndNow(viewer->process);
}

bool ViewerLauncher::Switch(const std::string& formerCode, const channel::PlayParams& params) {
    Viewer* viewer = Find(formerCode);
    // The viewer opens the new mailboxes as soon as it has read the message.
    if (!viewer || !IsReachable(formerCode) || !Channels().MapDevMemory(params.padCode))
        return false;
    Send(formerCode, channel::to_viewer::SwitchDev{channel::WritePlayParams(params)});
    Channels().RemoveMemoryMap(formerCode);
    viewer->padCode = params.padCode;
    return true;
}

ViewerLauncher::Viewer* ViewerLauncher::Find(const std::string& padCode) {
    const auto found = std::ranges::find_if(
        m_viewers, [&](const Viewer& viewer) { return !viewer.released && viewer.padCode == padCode; });
    return found == m_viewers.end() ? nullptr : &*found;
}

// Mailboxes are named after the device, so a former viewer's last words can arrive when the next has been started.
// What a message says about a window's life is therefore checked against the process.
void ViewerLauncher::OnMessage(const std::string& padCode, const channel::to_client::Any& message) {
    if (const auto* created = std::get_if<channel::to_client::WndCreate>(&message);
        created && !TakeWindow(padCode, static_cast<HWND>(LongToHandle(created->body))))
        return;
    if (std::holds_alternative<channel::to_client::WndDestroy>(message)) {
        if (const Viewer* viewer = Find(padCode); !viewer || !viewer->IsGone())
            return;
    }
    m_listener.onMessage(padCode, message);
}

bool ViewerLauncher::TakeWindow(const std::string& padCode, HWND window) {
    Viewer* viewer = Find(padCode);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (!viewer || owner != viewer->process.Id())
        return false;
    viewer->window = window;
    return true;
}

void ViewerLauncher::PrepareStandby() {
    m_standbyWanted = true;
    if ((m_standby && m_standby->IsWaiting()) || m_standbyStart.IsPending())
        return;
    // Once the message at hand has been handled: a click can come at once, and starting a process does not hold up
    // the one that has just started.
    m_standbyStart.Start(kStandbyDelay, [this] {
        const std::string program = util::Path::GetPadViewerExePath();
        m_standby.reset();
        if (!program.empty())
            m_standby = channel::StandbyViewer::Start(program, &m_group);
    });
}

void ViewerLauncher::CheckViewers() {
    std::vector<std::string> gone;
    for (const Viewer& viewer : m_viewers) {
        if (viewer.deadline && Clock::now() > *viewer.deadline)
            viewer.process.Kill();
        // One whose channel was given up for not reading can neither hear the client nor be heard. A switch has made
        // the new channel before it renames the viewer, and a viewer whose window is not known yet may still be
        // starting.
        const bool cutOff = viewer.window && !Channels().HasDevMemory(viewer.padCode);
        if (!viewer.released && (viewer.IsGone() || cutOff))
            gone.push_back(viewer.padCode);
    }
    for (const std::string& padCode : gone)
        m_listener.onGone(padCode);
    std::erase_if(m_viewers, [](const Viewer& viewer) { return viewer.released && !viewer.process.IsRunning(); });
}

void ViewerLauncher::Watch() {
    m_watchdog.Start(kWatchPeriod, [this] {
        CheckViewers();
        if (m_viewers.empty())
            Channels().RemoveAllMemoryMap();
        else
            Watch();
    });
}

void ViewerLauncher::Stop() {
    m_watchdog.Stop();
    // Without its pipe the standby ends by itself.
    m_standbyWanted = false;
    m_standbyStart.Stop();
    m_standby.reset();
    const Clock::time_point deadline = Clock::now() + kTimeAtExit;
    for (const Viewer& viewer : std::exchange(m_viewers, {})) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (!viewer.process.Wait(std::max(left, 0ms)))
            viewer.process.Kill();
    }
    Channels().RemoveAllMemoryMap();
}
