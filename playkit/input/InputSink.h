// The one way from the user to the device and to the rest of its group. It drops everything while a macro runs.
// While this device is offline it drops keys and texts, but the group still gets touches, shakes and key releases.
// UI thread only.
#pragma once

#include "input/DeviceKey.h"
#include "model/PlayHost.h"
#include "model/SessionSlot.h"

namespace playkit {

class InputSink {
public:
    InputSink(const PlayState& state, const SessionSlot& session, PlayHost& host)
        : m_state(state), m_session(session), m_host(host) {}

    bool IsOnline() const { return m_session.Online() != nullptr; }

    void SendKey(DeviceKey key);
    void SendText(std::string_view text);
    void SendClipboard(std::string_view text, bool noMirror = false);
    void SendAccelerometer(float x, float y, float z);

    // In pixels of the device's screen. An up has no points.
    void SendTouchEvent(wire::TouchAction action, std::span<const wire::TouchPoint> points);
    // Relative to the painted picture.
    void SendPadTouchEvent(const VideoView& view, wire::TouchAction action, player::Point point);
    void SendMultPadTouchEvent(const VideoView& view, wire::TouchAction action, std::span<const player::Point> points);

private:
    // Null when the user's keys and texts go nowhere.
    std::shared_ptr<YunPlayer> Receiver() const { return m_state.macroMode ? nullptr : m_session.Online(); }

    const PlayState& m_state;
    const SessionSlot& m_session;
    PlayHost& m_host;
};

} // namespace playkit
