#include "viewer/PlayMgr.h"

#include "viewer/Relay.h"

namespace viewer {

namespace to_client = channel::to_client;

void PlayMgr::Run(HINSTANCE instance, const std::map<std::string, std::string>& params) {
    InitUI(instance);
    InitSdk();
    Play(params);
    MessageLoop();
    // First, because another viewer may be about to take over this device's mailboxes.
    m_channel.Exit();
    DeInitSdk();
}

void PlayMgr::OpenChannel(const char* padCode) {
    m_channel.Init([this](const auto& message) { std::visit(Relay{*this, m_channel}, message); }, padCode);
}

void PlayMgr::OnWndCreated(const char* padCode, HWND window) {
    OpenChannel(padCode);
    m_channel.SendMsg(to_client::WndCreate{HandleToULong(window)});
}

void PlayMgr::OnPadCodeChanged(const char* padCode) {
    OpenChannel(padCode);
}

int PlayMgr::GetIconId() {
    constexpr int kWindowIcon = 135;
    return kWindowIcon;
}

void PlayMgr::OnWndDestroyed(const char*, int closeReason) {
    m_channel.SendMsg(to_client::WndDestroy{closeReason});
}

void PlayMgr::OnRecvRefreshApassSessionId(const char*) {
    m_channel.SendMsg(to_client::RefreshApassSessionId{});
}

void PlayMgr::OnScreenshot(const char*, int rotate) {
    m_channel.SendMsg(to_client::ScreenShot{rotate});
}

void PlayMgr::OnShowClipboard(HWND, const char*, int, int screenDirect) {
    m_channel.SendMsg(to_client::ShowClipboard{screenDirect});
}

void PlayMgr::OnShowGps(const char*) {
    m_channel.SendMsg(to_client::ShowGps{});
}

void PlayMgr::OnReqKeyMapping(const char*, int userPadId) {
    m_channel.SendMsg(to_client::ReqListKeyMapping{userPadId});
}

void PlayMgr::OnSaveKeyMapping(const char*, const char* json) {
    m_channel.SendMsg(to_client::ReqSaveKeyMapping{json});
}

void PlayMgr::OnReqGetPadInfo(const char*, bool usedControlList) {
    m_channel.SendMsg(to_client::ReqPadInfo{usedControlList});
}

void PlayMgr::OnRecvOpenMicrophone(const char*, int type, int open) {
    m_channel.SendMsg(to_client::Microphone{{type, open}});
}

void PlayMgr::OnRecvOpenCamera(const char*, int type, int open, int width, int height) {
    m_channel.SendMsg(to_client::ShowCamera{{type, open, width, height}});
}

void PlayMgr::OnNextPadCodeOK(const char*) {
    m_channel.SendMsg(to_client::NextPadCodeOK{});
}

void PlayMgr::OnSwitchNextDev(const char*, int direction) {
    m_channel.SendMsg(to_client::ReqNextPadInfo{direction & 0xFF});
}

void PlayMgr::OnSaveWndSize(const char*, int rightBarExpanded) {
    m_channel.SendMsg(to_client::SyncWndSize{rightBarExpanded});
}

void PlayMgr::OnRecvReboot(int padId) {
    m_channel.SendMsg(to_client::Reboot{padId});
}

void PlayMgr::OnDeepReboot(const char*, const char* data) {
    m_channel.SendMsg(to_client::ReqDeepReboot{data});
}

void PlayMgr::OnRecvReset(const char*) {
    m_channel.SendMsg(to_client::Reset{});
}

void PlayMgr::OnScreenshotDefault(const char*) {
    m_channel.SendMsg(to_client::ScreenShot{});
}

void PlayMgr::OnReport(const char* event, const char* data) {
    m_channel.SendMsg(to_client::Report{{event, data}});
}

void PlayMgr::OnPlayReport(const char*, const char* stage, const char* padType) {
    m_channel.SendMsg(to_client::PlayReport{{stage, padType}});
}

void PlayMgr::OnLoadingProgress(const char*, int screenDirect) {
    m_channel.SendMsg(to_client::LoadingProgress{screenDirect});
}

void PlayMgr::OnRecvRightBarState(int state) {
    m_channel.SendMsg(to_client::RightBarState{state});
}

void PlayMgr::OnRecvScreenDirectState(int screenDirect) {
    m_channel.SendMsg(to_client::ScreenDirectState{screenDirect});
}

void PlayMgr::OnRankWindows(const char*) {
    m_channel.SendMsg(to_client::ArrangeWnds{});
}

} // namespace viewer
