#include "play/PlayWndMgr.h"

#include "base/Json.h"
#include "base/Log.h"
#include "play/PlayPeers.h"
#include "play/PlayWindows.h"
#include "shell/PageManage.h"
#include "shell/WindowMessages.h"
#include "telemetry/Report.h"

namespace to_viewer = channel::to_viewer;

namespace {

constexpr std::chrono::milliseconds kHotKeyPause{200};

void ReportHotKey(const char* event, const std::string& keyText) {
    util::Report::instance().ReportStatInfo(event, util::Report::MakeParam("hotkey", keyText));
}

} // namespace

PlayWndMgr::PlayWndMgr()
    : m_viewers({.onMessage = std::bind_front(&PlayWndMgr::OnRecvWndData, this),
                 .onGone = std::bind_front(&PlayWndMgr::RemoveWnd, this)}) {}

bool PlayWndMgr::PlayPad(const PadInfo& pad, PlayOptions options) {
    PlayPeers& peers = PlayPeers::instance();
    if (peers.group->IsBusy()) {
        PostToMain(WM_PC_BUSY_TIP);
        return false;
    }
    if (IsDevPlaying(pad.padId)) {
        TS_LOG_WARNING("device is playing :%s", pad.padCode.c_str());
        return false;
    }
    if (options.recording && HasMacroRecordingWnd()) {
        play_window::ShowToast("您已有设备在进行宏录制");
        return false;
    }
    // A window that no longer hears the client makes way.
    RemoveWnd(pad.padCode);

    PlayTarget* const syncTarget = peers.group->SyncTarget();
    PlayTarget& target = syncTarget ? *syncTarget : m_viewers;
    options.syncMode = syncTarget != nullptr;
    options.uType = options.syncMode && GetPlayWndCount() > 0 ? 1 : 0;

    // First, because a window inside the client announces itself while it opens.
    m_windows.Add({pad.padCode, pad.padId, options.uType, options.recording, &target});
    if (!target.Open(GetPlayParams(pad, options))) {
        m_windows.Remove(pad.padCode);
        play_window::ShowToast("播放失败");
        return false;
    }
    peers.devices->MarkPlaying(pad.padId, true);
    return true;
}

bool PlayWndMgr::ShowWnd(int padId) {
    m_viewers.CheckViewers();
    const auto entry = m_windows.FindByPadId(padId);
    if (!entry || !IsDevPlaying(padId))
        return false;
    // A viewer's window that its user has closed is hidden until the viewer has ended: it is not raised, and the
    // device starts anew.
    if (entry->window && entry->target == &m_viewers && !IsWindowVisible(entry->window))
        return false;
    if (entry->window)
        play_window::Raise(entry->window);
    return true;
}

void PlayWndMgr::CloseAllWnd() {
    m_switch.CancelAll();
    for (const PlayWndInfo& entry : m_windows.All())
        RemoveWnd(entry.padCode);
}

void PlayWndMgr::Stop() {
    CloseAllWnd();
    m_viewers.Stop();
}

void PlayWndMgr::OnRecvWndData(const std::string& padCode, const channel::to_client::Any& message) {
    m_events.Handle(padCode, message);
}

void PlayWndMgr::OnWndCreated(const std::string& padCode, HWND window) {
    if (m_windows.Change(padCode, [window](PlayWndInfo& entry) { entry.window = window; }))
        SendWndCount();
}

void PlayWndMgr::RemoveWnd(const std::string& padCode) {
    const auto entry = m_windows.Remove(padCode);
    if (!entry)
        return;
    TS_LOG_WARNING("RemoveWnd:%s", padCode.c_str());
    entry->target->Close(padCode);
    SendWndCount();

    PlayPeers& peers = PlayPeers::instance();
    peers.media->StopCapture(padCode);
    peers.tools->ClosePasteBoard(padCode);
    peers.devices->MarkPlaying(entry->padId, false);
    m_switch.OnWndRemoved(padCode);
}

void PlayWndMgr::SendWndCount() {
    const int count = static_cast<int>(m_windows.Shown().size());
    m_peakCount = std::max(m_peakCount, count);
    m_windows.SendToAll(to_viewer::SetWndCnt{count});
}

void PlayWndMgr::OnHotKey(util::HotKeyKind kind) {
    const std::vector<PlayWndInfo> windows = m_windows.Shown();
    const auto front = std::ranges::find(windows, GetForegroundWindow(), &PlayWndInfo::window);
    if (front == windows.end())
        return;

    using enum util::HotKeyKind;
    const std::string keyText = util::HotKeyManger::instance().GetKeyText(kind);
    if (kind == Screenshot) {
        ReportHotKey("screenhotkey_click_report", keyText);
        m_windows.Send(front->padCode, to_viewer::ScreenshotClick{});
    } else if ((kind == PreviousDevice || kind == NextDevice) && front->target == &m_viewers) {
        SwitchByHotKey(front->window, kind == PreviousDevice, keyText);
    }
}

void PlayWndMgr::SendHotKeyInfo() const {
    const util::HotKeyManger& keys = util::HotKeyManger::instance();
    m_windows.SendToAll(to_viewer::HotKeyInfo{
        base::WriteJson(base::JsonObject({{"hotkeyDevFront", keys.GetKeyText(util::HotKeyKind::PreviousDevice)},
                                          {"hotKeyDevNext", keys.GetKeyText(util::HotKeyKind::NextDevice)}}))});
}

void PlayWndMgr::SwitchByHotKey(HWND window, bool previous, const std::string& keyText) {
    const auto now = std::chrono::steady_clock::now();
    if (now < m_nextHotKeySwitch)
        return;
    m_nextHotKeySwitch = now + kHotKeyPause;
    PostMessageW(window, WM_PW_SWITCH_DEV, previous, 0);
    ReportHotKey(previous ? "padxfcdialog_prev_report" : "padxfcdialog_next_report", keyText);
}

void PlayWndMgr::ShowAllWnd(bool show) const {
    for (const PlayWndInfo& entry : m_windows.Shown())
        play_window::Show(entry.window, show);
}

void PlayWndMgr::SetAllWndTopMost(bool on) const {
    for (const PlayWndInfo& entry : m_windows.Shown())
        play_window::SetTopMost(entry.window, on);
}

void PlayWndMgr::UpdateAllPadInfo() const {
    for (const PlayWndInfo& entry : m_windows.Shown())
        PlayPeers::instance().tools->RefreshClipboard(entry.padCode, entry.screenDirect);
}

void PlayWndMgr::SendClipboardTextToAll(int padId, const std::string& padCode,
                                        const std::map<int, std::string>& texts) const {
    if (!PlayPeers::instance().group->SendClipboardToPads(padId, texts) && texts.contains(padId))
        SendClipboardText(padCode, texts.at(padId));
}

void PlayWndMgr::ReportPlayWndCount() const {
    util::Report::instance().ReportStatInfo("padxfcdialog_playwnd_count",
                                            util::Report::MakeIntParam("num", m_peakCount));
}

bool PlayWndMgr::IsDevPlaying(int padId) const {
    const auto entry = m_windows.FindByPadId(padId);
    return entry && entry->target->IsReachable(entry->padCode);
}

bool PlayWndMgr::HasMacroRecordingWnd() const {
    return std::ranges::any_of(m_windows.All(), &PlayWndInfo::recording);
}

HWND PlayWndMgr::GetWndHandle(const std::string& padCode) const {
    const auto entry = m_windows.Find(padCode);
    return entry ? entry->window : nullptr;
}

void PlayWndMgr::SendVideo(const std::string& padCode, int kind, std::string_view frame) const {
    m_windows.Send(padCode, to_viewer::Video{{kind, std::string(frame)}});
}

void PlayWndMgr::SendAudio(const std::string& padCode, int kind, std::string_view frame) const {
    m_windows.Send(padCode, to_viewer::Audio{{kind, std::string(frame)}});
}

void PlayWndMgr::SendClipboardText(const std::string& padCode, const std::string& text) const {
    m_windows.Send(padCode, to_viewer::ClipboardText{text});
}

void PlayWndMgr::SendInputLocation(const std::string& padCode, float longitude, float latitude) const {
    m_windows.Send(padCode, to_viewer::InputLocation{{.latitude = latitude, .longitude = longitude}});
}

void PlayWndMgr::SendUpdateDirImg(const std::string& padCode, int step) const {
    m_windows.Send(padCode, to_viewer::UpdateDirImg{step});
}

void PlayWndMgr::ShowShutcutWaiting(const std::string& padCode) const {
    m_windows.Send(padCode, to_viewer::ShowShutcutWaiting{});
}
