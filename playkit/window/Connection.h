// Gets a play window connected to its device and keeps it so: it starts and stops the session, carries out what
// ChooseRecovery decides, and takes the host's answers on where and how to connect. UI thread only; the network is
// waited for by its `Dialer`.
#pragma once

#include "base/UiTimer.h"
#include "model/PlayWindow.h"
#include "popups/LoadingCover.h"
#include "session/Dialer.h"
#include "window/Recovery.h"

namespace playkit {

class Connection {
public:
    // The side of the window that the user sees.
    class Screen {
    public:
        // Readies the picture for a session that is about to start.
        virtual VideoDisplay& OnConnecting() = 0;
        virtual void OnStopped() = 0;
        virtual void OfferReconnect() = 0;

    protected:
        ~Screen() = default;
    };

    Connection(PlayWindow& window, Screen& screen, LoadingCover& cover)
        : m_window(window), m_screen(screen), m_cover(cover) {}

    // Each of these may show a box, and the window may have ended when they return.
    void BeginPlay() { Play(Attempt::First); }
    void PopupErrorMsg(int code, const std::string& message);
    void OnRecvPadInfo(const std::string& json);
    void OnRecvApassSessionIdInfo(const std::string& json);
    void ShowAndClose(const std::string& text);

    void StopPlay();
    void OnControlGranted();
    // For another device.
    void ForgetRetries();

private:
    // What the window has asked its host and waits for. An answer to anything else is one that the window has
    // moved on from.
    enum class Question { None, PadInfo, Session };

    void Ask(Question question);
    // False, and the question stays, when the answer is not to it.
    bool Answered(Question question);
    void Forget();
    void OnUnanswered();

    // A retry that cannot reach the device goes on as the loss that it follows, within the same tries.
    enum class Attempt { First, Retry };

    void Play(Attempt attempt);
    void Take(std::shared_ptr<YunPlayer> player);
    void RecoverWithoutOtherTransport(const std::string& message);
    void RequestSession();
    void ReconnectLater();
    bool HasOtherTransport() const;
    // False when there is none to try.
    bool ConnectNextCode(const std::string& message);
    bool RefreshPadInfo();
    void EndPlay(Recovery ending, const std::string& message);

    PlayWindow& m_window;
    Screen& m_screen;
    LoadingCover& m_cover;
    RetryState m_retries;
    int m_lastError = 0;
    std::string m_lastMessage;
    Question m_asked = Question::None;
    // A host that cannot find the device does not answer.
    base::UiTimer m_patience;
    base::UiTimer m_nextAttempt;
    Dialer m_dialer;
};

} // namespace playkit
