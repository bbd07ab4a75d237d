// One connection to a device: its settings, and the senders of everything that goes to the device. Any thread.
#pragma once

#include "stream/Export.h"
#include "stream/KXDataSourceListener.h"
#include "stream/VideoDisplay.h"
#include "stream/VideoLevel.h"

#include <memory>
#include <span>
#include <string_view>

namespace stream {

class Session;

// What the setters and senders return.
inline constexpr int kOk = 0;
inline constexpr int kOffline = -1;
inline constexpr int kInvalidArgument = -2;
inline constexpr int kCongested = -3; // The device is behind with reading, and this message can be spared.

} // namespace stream

// No sender waits for the network: what the socket does not take at once is queued, in order. Only moves, sensor
// values, camera and microphone data are ever refused for a full queue.
class STREAM_API KXDataSource {
public:
    // The listener must outlive the stream, that is until `stop` or the destructor has returned.
    KXDataSource(unsigned playerId, KXDataSourceListener& listener);
    virtual ~KXDataSource();
    KXDataSource(const KXDataSource&) = delete;
    KXDataSource& operator=(const KXDataSource&) = delete;

    // Read by the next start.
    void setBusinessType(int type);
    int setPlayParams(const PlayParams& params);
    // `ip` is a host name or a numeric IPv4 or IPv6 address; a name is looked up within the time limit of `start`.
    int setLoginParams(std::string_view ip, std::uint16_t port, std::int64_t userId, std::string_view sessionId,
                       std::string_view padCode);
    // Whether a connection that broke is tried again a few times before it counts as lost.
    void setReconnectable(bool reconnectable);
    // The size of the socket's receive buffer.
    void setBufferSize(int bytes);

    // Take effect at once when online, and again with every connection.
    int setVideoLevels(std::span<const VideoLevel> levels);
    // `level` is a position in the levels, from 1; 0, for use with automatic quality, begins at the first.
    int setVideoLevel(int level);
    // Lets the level follow the delay that the device reports.
    void setAutoControlVideoQuality(bool automatic);
    int setKeyboardParams(int mode, int flags);
    // 0 pauses the video; any other value resumes it with a key frame.
    int screenCast(int value);

    // The level in use, from 1.
    int getVideoLevel() const;
    bool isOnline() const;
    // 1 when this player controls the device; 0 or 2 when it only watches.
    int currentControlMode() const;

    int sendTouchEvent(wire::TouchAction action, std::span<const wire::TouchPoint> points);
    int sendKeyEvent(int action, int code);
    int sendInputString(std::string_view text);
    int copyToRemote(std::string_view text);
    int sendInputLocation(const std::array<float, 8>& values, std::string_view text);
    int sendInputAccelerometer(float x, float y, float z);
    int sendAudio(int kind, std::span<const std::uint8_t> data);
    int sendVideo(int kind, std::span<const std::uint8_t> data);
    int sendPicture(std::span<const std::uint8_t> data);
    int sendKeyboardSwitch(int type);
    int sendInputEmpty(std::string_view text);
    int sendSdkInformation(std::string_view json);
    int sendControlGrant(bool granted);

    // Ends the stream without `onDisconnected`. No callback runs and no picture is delivered once it has returned.
    void stop();

protected:
    stream::Session& session() const { return *m_session; }

private:
    friend class KXPlayer;

    std::unique_ptr<stream::Session> m_session;
};

// A data source that can also be started with the WebRTC transport.
class STREAM_API KXDataSourceWebrtc : public KXDataSource {
public:
    using KXDataSource::KXDataSource;

    // The UDP endpoint that belongs to the WebSocket endpoint of the login parameters.
    void setWebRTCP2PInfo(std::string_view udpIp, std::uint16_t udpPort);
};
