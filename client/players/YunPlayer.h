// A stream that the client plays itself, without a window: a tile's preview, or a device that follows in group
// control. It tells the main window when it connects and when it ends. Any thread.
#pragma once

#include "player/StreamPlayer.h"
#include "player/TouchTransform.h"
#include "service/PadDataManager.h"
#include "shell/WindowMessages.h"
#include "stream/VideoDisplayWinBase.h"

class YunPlayer final : public player::StreamPlayer, public VideoDisplayWinBase {
public:
    YunPlayer(const PadInfo& pad, UIType type);
    ~YunPlayer() override { stop(); }

    // Tries the device's endpoints in turn, and waits for each. For a worker thread.
    void Start();
    // Ends a `Start` that waits for the network, at once; a start so ended tells the main window nothing. Any thread.
    void Cancel() { m_cancel.request_stop(); }
    // Gives up a connection whose login takes too long.
    void CheckConnectTimeout();
    // Neither connected nor ended yet.
    bool IsConnecting() const { return !IsConnected() && !m_ended; }

    // Pauses or resumes the video of a connected player, unless it is so already; with force, asks again.
    void SetScreenCast(bool on, bool force = false);
    // The size in which a follower's device expects touches.
    player::Size GetVideoSize() const { return m_videoSize; }
    // Tells the device that the player is still there; a connection with no input at all is ended as idle.
    void SendKeepAlive() { DataSource().sendInputEmpty("a"); }
    // For the first picture.
    void ReportPlayTime() const;

private:
    class Listener;

    bool StartCapture(const player::Login& login);
    void SetCapturePlayInfo(const CaptureEndpoint& endpoint);
    void SetPlayInfo();
    void OnConnected();
    void OnEnded();

    const PadInfo m_pad;
    const UIType m_type;
    const std::int64_t m_createdMs;
    player::Size m_videoSize;
    std::atomic<std::int64_t> m_startedMs = 0;
    std::atomic<bool> m_ended = false;
    std::atomic<bool> m_casting = true;
    std::stop_source m_cancel;
};
