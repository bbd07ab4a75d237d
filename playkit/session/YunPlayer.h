// One streaming session of a play window, and the one way by which the window's input reaches the device. Made on the
// UI thread; the senders may be called on any.
#pragma once

#include "base/Guarded.h"
#include "player/StreamPlayer.h"
#include "session/PlayLevels.h"

namespace playkit {

// Takes the items of a macro while it is recorded, on the thread of the sender.
class MacroSink {
public:
    virtual ~MacroSink() = default;

    // The kind of input and its values, separated by commas. The sink adds the timing.
    virtual void Append(std::string_view item) = 0;
};

// A touch in the fixed 288 x 512 space in which macros are replayed.
struct MacroPoint {
    int x = 0;
    int y = 0;
};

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

    // The sink must stay until `StopMacroRecord` has returned or the player is gone.
    void StartMacroRecord(MacroSink& sink);
    void StopMacroRecord();
    bool IsRecording() const;

    // Recorded in a macro. An up that ends all touches has no points.
    int SendTouchEvent(wire::TouchAction action, std::span<const wire::TouchPoint> points, MacroPoint macroPoint = {});
    int SendKeyEvent(int action, int key);
    int SendInputAccelerometer(float x, float y, float z);
    int SendInputString(std::string_view text);
    int CopyToRemote(std::string_view text);
    int SendInputLocation(const std::array<float, 8>& values);

    // Not recorded.
    using StreamPlayer::SendAudio;
    using StreamPlayer::SendKeyboardSwitch;
    using StreamPlayer::SendVideo;
    using StreamPlayer::SetKeyboardParams;

private:
    int SetPlayInfo(int padGrade, const std::optional<QualityList>& qualities);
    void Record(const std::string& item);

    base::Guarded<MacroSink*> m_macro;
};

} // namespace playkit
