/*
 * Turns what the device reports into calls on the parts of its play window, and holds nothing of
 * its own but references to them. The object is registered with WndBridge from construction to
 * destruction, and the events come in between. A grant of control is the widest event: it updates
 * the status, the stream quality, the loading screen, the host, the group check and the connection
 * in turn. A lost session or used-up time goes to Connection, which may end the window, so nothing
 * here is touched after those calls.
 */
#include "window/DeviceEvents.h"

#include "base/ClipBoard.h"
#include "base/Log.h"
#include "input/ClipboardText.h"
#include "popups/PlayBoxes.h"
#include "session/PlayControl.h"
#include "session/WndBridge.h"
#include "telemetry/MainReport.h"

namespace playkit {
namespace {

constexpr int kControlling = 1;
constexpr int kLastControlMode = 2;
constexpr int kModeScriptOnGrant = 16;

} // namespace

DeviceEvents::DeviceEvents(PlayWindow& window, Parts parts) : m_window(window), m_parts(parts) {
    WndBridge::instance().Register(*this);
}

DeviceEvents::~DeviceEvents() {
    WndBridge::instance().Unregister(*this);
}

void DeviceEvents::OnRecvControlAuth(int mode) {
    // Takes the path of a later change of mode, so that both set the watching-only mark by the
    // same rule.
    OnRecvControlAuthChangeNotify(mode);
    if (const auto player = m_window.Session().Online())
        player->SetQuality(m_parts.toolbar.QualityLevel());
    m_parts.loading.Lift();
    m_window.Host().OnControlGranted();
    if (m_window.State().IsIosGrade5Pad())
        m_window.Host().SendModeScript(kModeScriptOnGrant);
    // Comes after the loading screen is lifted: a window that leads an unfinished group is then
    // covered by the group's own cover.
    m_parts.groupCheck.OnControlGranted();
    m_parts.connection.OnControlGranted();
}

void DeviceEvents::OnRecvControlAuthChangeNotify(int mode) {
    TS_LOG_ERROR("OnRecvControlAuthChangeNotify:%d", mode);
    // Mode 1 clears the watching-only mark, 0 and 2 set it, and a value outside that range, such
    // as -1 or 3, leaves it as it was.
    if (mode >= 0 && mode <= kLastControlMode)
        m_parts.status.ShowWatchingOnly(mode != kControlling);
}

void DeviceEvents::OnRecvDisconnect(int code) {
    const std::string message = PlayControl::GetDisconnectMessage(code);
    MainReport::instance().ReportSdkError("view_receive_disconnect", code, message, PadCode());
    m_parts.connection.PopupErrorMsg(code, message);
}

void DeviceEvents::OnRecvOpenCamera(int type, int open, int width, int height) {
    m_window.Host().OpenCamera(type, open, width, height);
}

void DeviceEvents::OnRecvOpenMicrophone(int type, int open) {
    m_window.Host().OpenMicrophone(type, open);
}

void DeviceEvents::OnRecvNetworkDelay(int milliseconds) {
    m_parts.status.ShowNetworkDelay(milliseconds);
}

void DeviceEvents::OnRecvForceControl(int) {
    if (GetForegroundWindow() != m_window.Handle())
        FlashWindow(m_window.Handle(), TRUE);
    // The answer is for the session that asked, even if the window has another by then.
    const std::weak_ptr<YunPlayer> asking = m_window.Session().Get();
    const bool granted = AskPlayMsgBox(m_window.Handle(), "您的设备正在受控，是否请求强制控制？");
    // The box may have been open for long. The answer is dropped if that player is gone or no
    // longer connected, and nothing of this object is read from here on.
    if (const auto player = asking.lock(); player && player->IsConnected())
        player->DataSource().sendControlGrant(granted);
}

void DeviceEvents::OnRecvControlTime(int secondsLeft) {
    MainReport::instance().ReportSdkError("view_OnRecvControlTime", -1,
                                          base::Format("云手机的剩余控制时间不足(%d)", secondsLeft), PadCode());
    // With 30 seconds left the user is only told; with 0 or less the text is shown and the window
    // closes.
    if (secondsLeft > 0)
        return ShowPlayMsgBox(m_window.Handle(), base::Format("您的剩余控制时间已不足%d秒\n", secondsLeft));
    m_parts.connection.ShowAndClose("云手机的剩余控制时间不足, 请联系客服!");
}

void DeviceEvents::OnRecvCopyToast(int result, stream::PasteTime sent) {
    m_window.Host().OnCopyResult(result, sent);
    if (!m_window.State().syncMode)
        m_window.Host().Report("pastetoast_show", base::JsonObject({{"type", "one"}}));
    if (result == 0)
        m_parts.status.ShowCopySuccessToast();
    else
        m_parts.status.ShowCopyFailedToast();
}

void DeviceEvents::OnRecvCopyFromRemote(const std::string& json) {
    // Text that cannot be read as a copy from the device leaves the clipboard alone.
    const auto copy = ReadDeviceCopy(json);
    if (!copy)
        return;
    if (!util::ClipBoard::SetClipBoardText(m_window.Handle(), copy->text))
        TS_LOG_ERROR("error open clipboard failed");
    if (copy->cut)
        ShowPlayMsgBox(m_window.Handle(), "复制内容过长,复制内容已截断");
}

void DeviceEvents::OnRecvOutputCursor(int state) {
    m_parts.ime.OnRecvOutputCursor(state);
}

void DeviceEvents::UpdateKeyboardButton(int keyboardType) {
    // Stored before the toolbar is told, because that call carries no keyboard type.
    m_window.State().keyboardMode = keyboardType;
    m_parts.toolbar.UpdateKeyboardButton();
}

} // namespace playkit
