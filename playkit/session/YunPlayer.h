// One streaming session of a play window, and the one way by which the window's input reaches the device. Made on the
// UI thread; the senders may be called on any.
#pragma once

#include "base/Guarded.h"
#include "player/StreamPlayer.h"
#include "session/PlayLevels.h"

namespace playkit {

using player::MacroPoint;
using player::MacroSink;

// Its events go to the window that `WndBridge` knows for its pad code.
class YunPlayer final : private player::StreamPlayer {
public:
    YunPlayer(const std::string& padCode, int padGrade, int userType, TransportType transport,
              const std::optional<QualityList>& qualities);
    ~YunPlayer() override;

    using StreamPlayer::changeDisplay;
    using StreamPlayer::getId;
    using StreamPlayer::setDisplay;
    using StreamPlayer::stop;

    using StreamPlayer::Connect;
    using StreamPlayer::DataSource;
    using StreamPlayer::GetControlIp;
    using StreamPlayer::GetPadCode;
    using StreamPlayer::GetTransportType;
    using StreamPlayer::IsConnected;
    using StreamPlayer::SetConnected;

    // `level` is 1 to 4, or 0 for automatic quality.
    void SetQuality(int level);

    // Recorded in a macro.
    using StreamPlayer::CopyToRemote;
    using StreamPlayer::IsRecordingMacro;
    using StreamPlayer::SendInputAccelerometer;
    using StreamPlayer::SendInputLocation;
    using StreamPlayer::SendInputString;
    using StreamPlayer::SendKeyEvent;
    using StreamPlayer::SendTouchEvent;
    using StreamPlayer::StartMacroRecord;
    using StreamPlayer::StopMacroRecord;

    // Not recorded.
    using StreamPlayer::SendAudio;
    using StreamPlayer::SendKeyboardSwitch;
    using StreamPlayer::SendVideo;
    using StreamPlayer::SetKeyboardParams;

private:
    int SetPlayInfo(int padGrade, const std::optional<QualityList>& qualities);
};

} // namespace playkit
