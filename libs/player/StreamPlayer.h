// What the play window's player and the client's own players share: the data source, the login, and senders that
// report their failures. Set up on one thread; the senders may be called on any.
#pragma once

#include "player/MacroRecord.h"
#include "player/Transports.h"
#include "stream/KXPlayer.h"

#include <atomic>

namespace player {

// The metric step under which one kind of player reports each failure. An empty one is not reported.
struct MetricSteps {
    std::string_view setUp;
    std::string_view touch;
    std::string_view key;
    std::string_view accelerometer;
    std::string_view text;
    std::string_view clipboard;
    std::string_view location;
    std::string_view audio;
    std::string_view video;
    std::string_view keyboardSwitch;
    std::string_view keyboardParams;
};

// Stands for the first point of a touch that has none.
inline constexpr wire::TouchPoint kNoTouchPoint{-1, -1};

struct Login {
    std::int64_t userId = 0;
    std::string session;
};

// The senders return 0 or a result of stream/KXDataSource.h. What the user typed, pasted or where the user is never
// goes into a metric.
class StreamPlayer : public KXPlayer {
public:
    // Stops the stream before the listener goes.
    ~StreamPlayer() override;

    const std::string& GetPadCode() const { return m_padCode; }
    TransportType GetTransportType() const { return m_transport; }
    // The address last given to `SetConnectInfo`.
    const std::string& GetControlIp() const { return m_controlIp; }
    KXDataSource& DataSource() const { return *m_dataSource; }

    // True from `onConnected` to `onDisconnected`, and so also while a broken connection is being restored.
    bool IsConnected() const { return m_connected; }
    void SetConnected(bool connected) { m_connected = connected; }

    int SetConnectInfo(const std::string& ip, std::uint16_t port, const Login& login);
    void SetWebRTCP2PInfo(const std::string& udpIp, std::uint16_t udpPort);
    // Tries each endpoint of this player's transport until one starts. Waits for the network, so it belongs on a
    // worker; `cancel` and `opened` are those of `start`.
    [[nodiscard]] bool Connect(const DeviceEndpoints& endpoints, const Login& login, const std::stop_token& cancel = {},
                               const std::function<void()>& opened = {});

    // While a sink is set, the six senders below also give it what they send. The sink must stay until
    // `StopMacroRecord` has returned or the player is gone.
    void StartMacroRecord(MacroSink& sink) { m_macro.Exchange(&sink); }
    void StopMacroRecord() { m_macro.Exchange(nullptr); }
    bool IsRecordingMacro() const { return m_macro.Snapshot() != nullptr; }

    // An up that ends all touches has no points. `macroPoint` goes into the macro alone.
    int SendTouchEvent(wire::TouchAction action, std::span<const wire::TouchPoint> points, MacroPoint macroPoint = {});
    int SendKeyEvent(int action, int key);
    int SendInputAccelerometer(float x, float y, float z);
    int SendInputString(std::string_view text);
    int CopyToRemote(std::string_view text);
    int SendInputLocation(const std::array<float, 8>& values, std::string_view text = {});
    int SendAudio(int kind, std::span<const std::uint8_t> data);
    int SendVideo(int kind, std::span<const std::uint8_t> data);
    int SendKeyboardSwitch(int type);
    // Asks the device to take text from the PC's input method.
    int SetKeyboardParams();

protected:
    struct Identity {
        std::string padCode;
        int userType = 0; // What the player is for; a preview (4) sends halved touches at video level 2.
        TransportType transport = TransportType::ControlTcp;
    };

    StreamPlayer(Identity identity, const MetricSteps& steps, std::unique_ptr<KXDataSourceListener> listener);

    // Reports a failed step of the set-up.
    void ReportSetUpFailure(int result, std::string_view what) const;

private:
    int Checked(int result, std::string_view step, std::string_view data = {}) const;
    void Record(const std::string& item);
    void Report(std::string_view step, int result, std::string_view data) const;

    std::string m_padCode;
    int m_userType;
    TransportType m_transport;
    MetricSteps m_steps;
    std::unique_ptr<KXDataSourceListener> m_listener;
    std::shared_ptr<KXDataSourceWebrtc> m_dataSource;
    std::string m_controlIp;
    std::atomic<bool> m_connected = false;
    base::Guarded<MacroSink*> m_macro;
};

} // namespace player
