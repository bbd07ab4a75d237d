#include "window/Connection.h"

#include "base/Log.h"
#include "channel/WindowMessages.h"
#include "popups/PlayBoxes.h"
#include "session/DataManager.h"
#include "session/PlayControl.h"

#include <random>

namespace playkit {
namespace {

constexpr std::chrono::seconds kAnswerPatience{15};

// Spread out, since a data centre's fault makes all its windows ask at once.
std::chrono::milliseconds RefreshDelay() {
    std::random_device random;
    return std::chrono::milliseconds(std::uniform_int_distribution(500, 1000)(random));
}

} // namespace

void Connection::Play(Attempt attempt) {
    StopPlay();
    const PlayState& state = m_window.State();
    const PlayPadInfo& pad = state.pad;
    TS_LOG_INFO("BeginPlay %s %d  controlSource：%s  isSupportP2p：%d", pad.padCode.c_str(), pad.padId,
                pad.controlSource.c_str(), pad.isSupportP2p);
    if (pad.IsPaas() && pad.sessionId.empty() && !m_retries.paasReady)
        return RequestSession();

    VideoDisplay& display = m_screen.OnConnecting();
    m_window.Host().OnPlayStage(PlayStage::Connecting);
    m_dialer.Dial(PlayControl::instance().PlanConnect(pad, state.uType, &display),
                  [this, attempt](std::shared_ptr<YunPlayer> player) {
                      if (player)
                          return Take(std::move(player));
                      if (attempt == Attempt::Retry)
                          return RecoverWithoutOtherTransport(m_lastMessage);
                      StopPlay();
                      ShowAndClose("播放失败");
                  });
}

void Connection::Take(std::shared_ptr<YunPlayer> player) {
    m_window.Session().Reset(std::move(player));
    m_window.Host().OnPlayStage(PlayStage::Started);
}

void Connection::StopPlay() {
    Forget();
    m_dialer.Cancel();
    m_nextAttempt.Stop();
    m_cover.Hide(LoadingCover::Reason::Session);
    m_window.Session().Reset();
    m_screen.OnStopped();
    TS_LOG_INFO("StopPlay end");
}

void Connection::OnControlGranted() {
    m_retries.reconnects = 0;
    m_retries.infoRefreshes = 0;
}

void Connection::PopupErrorMsg(int code, const std::string& message) {
    m_lastError = code;
    m_lastMessage = message;
    TS_LOG_ERROR("播放失败：%d", code);

    const Loss loss{code, m_window.State().pad.IsPaas(), HasOtherTransport()};
    if (ChooseRecovery(loss, m_retries) == Recovery::OtherTransport && ConnectNextCode(message))
        return;
    RecoverWithoutOtherTransport(message);
}

void Connection::RecoverWithoutOtherTransport(const std::string& message) {
    const int code = m_lastError;
    const Loss loss{code, m_window.State().pad.IsPaas(), false};
    switch (const Recovery recovery = ChooseRecovery(loss, m_retries)) {
    case Recovery::RefreshSession:
        TS_LOG_WARNING("apass设备sessionId失效");
        StopPlay();
        return RequestSession();
    case Recovery::Reconnect:
        return ReconnectLater();
    case Recovery::RefreshPadInfo:
        TS_LOG_ERROR("断开连接错误码:%d 开始刷新设备信息", code);
        RefreshPadInfo();
        return;
    default:
        return EndPlay(recovery, message);
    }
}

void Connection::RequestSession() {
    m_cover.Show(LoadingCover::Reason::Session);
    Ask(Question::Session);
    m_window.Host().RequestSession();
}

void Connection::ForgetRetries() {
    m_retries = {};
    Forget();
}

void Connection::Ask(Question question) {
    m_asked = question;
    m_patience.Start(kAnswerPatience, [this] { OnUnanswered(); });
}

bool Connection::Answered(Question question) {
    if (m_asked != question)
        return false;
    Forget();
    return true;
}

void Connection::Forget() {
    m_asked = Question::None;
    m_patience.Stop();
}

void Connection::OnUnanswered() {
    const Question question = std::exchange(m_asked, Question::None);
    TS_LOG_WARNING("no answer from the host for %s", m_window.State().pad.padCode.c_str());
    if (question == Question::Session)
        return EndPlay(Recovery::GiveUp, "播放失败");
    EndPlay(Recovery::GiveUp, base::Format("播放失败.错误码：%d", m_lastError));
}

void Connection::ReconnectLater() {
    const auto delay = ReconnectDelay(++m_retries.reconnects);
    TS_LOG_ERROR("断开连接错误码:%d 延时%d毫秒进行重连", m_lastError, static_cast<int>(delay.count()));
    m_cover.Show(LoadingCover::Reason::Session);
    m_nextAttempt.Start(delay, [this] { Play(Attempt::Retry); });
}

bool Connection::HasOtherTransport() const {
    const PlayState& state = m_window.State();
    const auto player = m_window.Session().Get();
    return !state.syncMode && player && state.pad.isSupportP2p &&
           PlayControl::instance().HasConnectInfo(state.pad.padCode, player->GetTransportType());
}

// Until the other transport is connected, and after it has failed, the lost session stays in its slot: refreshing the
// device's information goes by its address.
bool Connection::ConnectNextCode(const std::string& message) {
    const auto lost = m_window.Session().Get();
    lost->stop();
    VideoDisplay& display = m_screen.OnConnecting();
    auto plan = PlayControl::instance().PlanNextCode(m_window.State().pad, lost->GetTransportType(), &display);
    if (plan.players.empty())
        return false;
    m_window.Host().OnPlayStage(PlayStage::Connecting);
    m_dialer.Dial(std::move(plan), [this, message](std::shared_ptr<YunPlayer> player) {
        if (player)
            return Take(std::move(player));
        RecoverWithoutOtherTransport(message);
    });
    return true;
}

// False when the window has asked as often as it may.
bool Connection::RefreshPadInfo() {
    if (++m_retries.infoRefreshes > kMaxInfoRefreshes)
        return false;
    m_cover.Show(LoadingCover::Reason::Session);
    m_nextAttempt.Start(RefreshDelay(), [this] {
        const auto player = m_window.Session().Get();
        Ask(Question::PadInfo);
        m_window.Host().RequestPadInfo(!player || player->GetTransportType() == TransportType::ControlTcp);
    });
    return true;
}

void Connection::EndPlay(Recovery ending, const std::string& message) {
    StopPlay();
    m_window.Host().OnPlayStopped();
    const PlayState& state = m_window.State();

    if (ending == Recovery::OfferReconnect)
        return m_screen.OfferReconnect();
    if (ending == Recovery::LogInAgain) {
        m_window.ClosePlayWindow();
        // Without waiting for another process's answer: the client closes its viewers while it handles this.
        if (!SendNotifyMessageW(DataManager::instance().mainWnd, WM_PC_EXIT_PROGRAM, 1, 0))
            TS_LOG_ERROR("error: no main window to tell of the expired login");
        return;
    }
    if (m_lastError == disconnect::kPadDisabled)
        PostToMainWindow(WM_PC_PAD_INFO_SYNC, 1, state.pad.padId);
    ShowAndClose(state.IsIosGrade5Pad() && state.pad.rebootStatus == 1 ? "设备重启中,请稍后重试" : message);
}

void Connection::ShowAndClose(const std::string& text) {
    const base::LifetimeToken window = m_window.Token();
    const std::string padCode = m_window.State().pad.padCode;
    // The play is over: the cover must not come back when the box has gone.
    m_cover.HideAll();
    ShowPlayMsgBox(m_window.Handle(), text);
    // A hot key may have moved the window on to another device meanwhile.
    if (window.Alive() && m_window.State().pad.padCode == padCode)
        m_window.ClosePlayWindow();
}

void Connection::OnRecvPadInfo(const std::string& json) {
    TS_LOG_DEBUG("收到刷新设备信息");
    const auto answer = base::ParseJson(json);
    if (!answer || !Answered(Question::PadInfo))
        return;
    const auto result = base::JsonField<std::string>(*answer, "result");
    const auto giveUp = [this] {
        StopPlay();
        m_cover.HideAll();
        m_window.Host().OnPlayStopped();
    };

    if (base::JsonField<int>(*answer, "code") != 0) {
        if (!RefreshPadInfo()) {
            giveUp();
            ShowPlayMsgBox(m_window.Handle(), result);
        }
        return;
    }

    PlayControl& control = PlayControl::instance();
    const std::string& padCode = m_window.State().pad.padCode;
    control.InitControlList(padCode, result);
    // Without a session, the last attempt was at an address that could not be reached yet.
    const auto player = m_window.Session().Get();
    if (!player || !control.HasControlAddr(padCode, player->GetControlIp(), player->GetTransportType())) {
        TS_LOG_DEBUG("设备域名不同开始重新连接");
        return Play(Attempt::Retry);
    }
    TS_LOG_DEBUG("设备域名相同重新获取设备信息");
    if (!RefreshPadInfo()) {
        giveUp();
        ShowAndClose(base::Format("播放失败.错误码：%d", m_lastError));
    }
}

void Connection::OnRecvApassSessionIdInfo(const std::string& json) {
    if (!Answered(Question::Session))
        return;
    // The host has no device of that code.
    if (json.empty())
        return EndPlay(Recovery::GiveUp, "播放失败");
    m_retries.paasReady = true;
    if (const auto answer = base::ParseJson(json); answer && answer->isObject()) {
        PlayPadInfo& pad = m_window.State().pad;
        pad.controlSource = base::JsonField<std::string>(*answer, "controlSource");
        pad.sessionId = base::JsonField<std::string>(*answer, "sessionId");
        pad.isSupportP2p = base::JsonField<bool>(*answer, "isSupportP2p");
        PlayControl::instance().InitControlList(pad.padCode, json);
    }
    // The device would refuse a window without a session as one whose login has expired, and log the user out.
    if (const PlayPadInfo& pad = m_window.State().pad; pad.IsPaas() && pad.sessionId.empty()) {
        TS_LOG_ERROR("no session for %s", pad.padCode.c_str());
        return ShowAndClose("播放失败");
    }
    BeginPlay();
}

} // namespace playkit
