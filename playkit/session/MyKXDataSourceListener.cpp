#include "session/MyKXDataSourceListener.h"

#include "base/Json.h"
#include "base/Log.h"
#include "session/WndBridge.h"
#include "session/YunPlayer.h"
#include "telemetry/MainReport.h"

#include <algorithm>

namespace playkit {
namespace {

constexpr int kCameraSensors[] = {199, 212};

constexpr char kSdkInformation[] = R"({"sdkVersion":"","sdkPlatform": 4,"playMode": 0,"clientInfo":""})";

} // namespace

template <class Handler, class... Values>
void MyKXDataSourceListener::Post(Handler handler, Values... values) const {
    WndBridge::instance().Post({m_player.GetPadCode(), m_player.getId()},
                               [=](SessionWindow& window) { (window.*handler)(values...); });
}

void MyKXDataSourceListener::ReportFailure(const char* step, int code) const {
    if (code != 0)
        MainReport::instance().ReportSdkError(step, code, {}, m_player.GetPadCode());
}

void MyKXDataSourceListener::onReconnecting(int count) {
    TS_LOG_DEBUG("%s onReconnecting %d\n", m_player.GetPadCode().c_str(), count);
}

void MyKXDataSourceListener::onConnected() {
    m_player.SetConnected(true);
    m_player.DataSource().sendSdkInformation(kSdkInformation);
    Post(&SessionWindow::OnRecvControlAuth, m_player.DataSource().currentControlMode());
}

void MyKXDataSourceListener::onDisconnected(int code) {
    TS_LOG_DEBUG("%s onDisconnected errcode:%d\n", m_player.GetPadCode().c_str(), code);
    m_player.SetConnected(false);
    Post(&SessionWindow::OnRecvDisconnect, code);
    ReportFailure("disconnect", code);
}

void MyKXDataSourceListener::onSensorInput(int type, int state) {
    Post(&SessionWindow::OnRecvOpenMicrophone, type, state);
}

void MyKXDataSourceListener::onSensorInput(int type, int state, int width, int height) {
    if (std::ranges::count(kCameraSensors, type) > 0)
        Post(&SessionWindow::OnRecvOpenCamera, type, state, width, height);
    else
        onSensorInput(type, state);
}

void MyKXDataSourceListener::onPlayInfo(std::string_view json) {
    if (const auto info = base::ParseJson(json); info && info->isObject())
        Post(&SessionWindow::OnRecvNetworkDelay, base::JsonField<int>(*info, "delayTime"));
}

void MyKXDataSourceListener::onControlQueryAuthReq(int value) {
    Post(&SessionWindow::OnRecvForceControl, value);
}

void MyKXDataSourceListener::onControlAuthChangeNotify(int mode) {
    Post(&SessionWindow::OnRecvControlAuthChangeNotify, mode);
}

void MyKXDataSourceListener::onControlTime(int secondsLeft) {
    Post(&SessionWindow::OnRecvControlTime, secondsLeft);
}

void MyKXDataSourceListener::onCopyToRemoteResult(int result, stream::PasteTime sent) {
    Post(&SessionWindow::OnRecvCopyToast, result, sent);
    ReportFailure("copy_to_remote", result);
}

void MyKXDataSourceListener::onCopyFromRemote(std::string_view json) {
    Post(&SessionWindow::OnRecvCopyFromRemote, std::string(json.substr(0, json.find('\0'))));
}

void MyKXDataSourceListener::onTransparentMsgReq(int type, std::string_view data, std::string_view binderService) {
    TS_LOG_DEBUG("type:%d  data:%s  binderService:%s\n", type, std::string(data).c_str(),
                 std::string(binderService).c_str());
}

void MyKXDataSourceListener::onOutputCursor(int state) {
    Post(&SessionWindow::OnRecvOutputCursor, state);
}

void MyKXDataSourceListener::onRecvKeyboardType(int type) {
    Post(&SessionWindow::UpdateKeyboardButton, type);
}

} // namespace playkit
