// One connection of a stream, from the login to its end. Lives on the stream's thread.
#pragma once

#include "stream/KXDataSourceListener.h"
#include "stream/Uplink.h"
#include "stream/VideoDecoder.h"
#include "stream/wire/Codec.h"

namespace stream {

struct DisplaySlot {
    VideoDisplay* display = nullptr;
    std::optional<int> toldRotation;
};

// What a connection shares with the callers' threads.
struct SharedState {
    base::Guarded<Uplink> uplink;
    // Held during every call of the display.
    base::Guarded<DisplaySlot> display;
    std::atomic<int> controlMode = 0;
};

class Connection {
public:
    struct Ending {
        int code = 0;
        // It broke in the middle of a healthy stream, so that another may well succeed.
        bool broken = false;
    };

    Connection(net::Socket socket, SharedState& shared, KXDataSourceListener& listener)
        : m_link(std::move(socket)), m_shared(shared), m_listener(listener) {}

    // The result means nothing after a stop request.
    Ending Run(const wire::Hello& hello, const std::stop_token& stop);

private:
    Ending EndingOfLink() const;
    void Dispatch(const wire::DeviceMessage& message);
    void TellRotation(DisplaySlot& slot) const;

    void On(const wire::Welcome& welcome);
    void On(const wire::Goodbye& goodbye);
    void On(const wire::VideoFrame& frame);
    void On(const wire::Ping& ping);
    void On(const wire::Delay& delay);
    void On(const wire::Rotation& rotation);
    void On(const wire::ControlMode& control);

    void On(const wire::SensorRequest& request) { m_listener.onSensorInput(request.type, request.state); }
    void On(const wire::SizedSensorRequest& request) {
        m_listener.onSensorInput(request.type, request.state, request.width, request.height);
    }
    void On(const wire::ControlQuery& query) { m_listener.onControlQueryAuthReq(query.value); }
    void On(const wire::ControlTime& time) { m_listener.onControlTime(time.secondsLeft); }
    void On(const wire::PasteResult& paste) {
        const PasteTime sent = m_shared.uplink.Lock()->PasteAnswered();
        m_listener.onCopyToRemoteResult(paste.result, sent);
    }
    void On(const wire::CopiedText& copied) { m_listener.onCopyFromRemote(copied.json); }
    void On(const wire::TransparentMessage& message) {
        m_listener.onTransparentMsgReq(message.type, message.data, message.binderService);
    }
    void On(const wire::CursorState& cursor) { m_listener.onOutputCursor(cursor.state); }
    void On(const wire::KeyboardType& keyboard) { m_listener.onRecvKeyboardType(keyboard.type); }

    net::Link m_link;
    SharedState& m_shared;
    KXDataSourceListener& m_listener;
    wire::Decoder<wire::DeviceMessage> m_messages;
    VideoDecoder m_video;
    bool m_welcomed = false;
    int m_rotation = 0;
    std::optional<int> m_endCode;
};

} // namespace stream
