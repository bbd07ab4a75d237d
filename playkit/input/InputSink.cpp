#include "input/InputSink.h"

namespace playkit {
namespace {

constexpr player::Size kMacroFrame{288, 512};

wire::TouchPoint InFrame(const VideoView& view, player::Point point) {
    const auto [x, y] = player::RotatePoint(point, view.frame, view.shown, view.rotation);
    return {x, y};
}

} // namespace

void InputSink::SendKey(DeviceKey key) {
    const auto player = Receiver();
    if (player)
        player->SendKeyEvent(static_cast<int>(key.action), key.code);
    // The group had the press, and its own connections may be well.
    if (player || (key.action == KeyAction::Up && !m_state.macroMode))
        m_host.MirrorKey(static_cast<int>(key.action), key.code);
}

void InputSink::SendText(std::string_view text) {
    if (const auto player = Receiver()) {
        player->SendInputString(text);
        m_host.MirrorText(text);
    }
}

void InputSink::SendClipboard(std::string_view text, bool noMirror) {
    const auto player = Receiver();
    if (!player || m_state.closing)
        return;
    player->CopyToRemote(text);
    if (!noMirror)
        m_host.MirrorClipboard(text);
}

void InputSink::SendAccelerometer(float x, float y, float z) {
    if (const auto player = Receiver())
        player->SendInputAccelerometer(x, y, z);
    if (!m_state.macroMode)
        m_host.MirrorAccelerometer(x, y, z);
}

void InputSink::SendTouchEvent(wire::TouchAction action, std::span<const wire::TouchPoint> points) {
    if (const auto player = Receiver())
        player->SendTouchEvent(action, points);
    if (!m_state.macroMode)
        m_host.MirrorTouch(action, points);
}

void InputSink::SendPadTouchEvent(const VideoView& view, wire::TouchAction action, player::Point point) {
    if (!m_state.macroMode)
        m_host.MirrorPadTouch(view, action, point);
    const auto player = Receiver();
    if (!player)
        return;
    const wire::TouchPoint touch = InFrame(view, point);
    const auto [macroX, macroY] = player::RotatePoint(point, kMacroFrame, view.shown, view.rotation);
    player->SendTouchEvent(action, {&touch, action == wire::TouchAction::Up ? 0u : 1u}, {macroX, macroY});
}

void InputSink::SendMultPadTouchEvent(const VideoView& view, wire::TouchAction action,
                                      std::span<const player::Point> points) {
    if (!m_state.macroMode)
        m_host.MirrorMultPadTouch(view, action, points);
    const auto player = Receiver();
    if (!player)
        return;
    std::vector<wire::TouchPoint> touches;
    for (const player::Point point : points.first(std::min(points.size(), wire::kMaxTouchPoints)))
        touches.push_back(InFrame(view, point));
    player->SendTouchEvent(action, touches);
}

} // namespace playkit
