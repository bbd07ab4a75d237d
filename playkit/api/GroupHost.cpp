#include "playkit/GroupHost.h"

namespace playkit {
namespace {

int EventType(wire::TouchAction action) {
    if (action == wire::TouchAction::Down)
        return PlayWndHandler::kPress;
    return action == wire::TouchAction::Up ? PlayWndHandler::kRelease : PlayWndHandler::kMove;
}

} // namespace

int GroupHost::NotConnectedCount() {
    int count = 0;
    m_handler.GetNotConnectDevCnt(&count);
    return count;
}

void GroupHost::OnConnectCheckDone() {
    m_handler.OnRecvNotConnectDevCnt(0);
    if (Leads())
        m_handler.OnRecvDevConnected(Code());
}

void GroupHost::OnReconnected() {
    if (Leads())
        m_handler.OnRecvGroupControl(Pad().padId);
}

void GroupHost::OnCopyResult(int result, stream::PasteTime sent) {
    if (Leads())
        m_handler.OnRecvCopyToRemote(Pad().padId, result, sent);
}

void GroupHost::MirrorTouch(wire::TouchAction action, std::span<const wire::TouchPoint> points) {
    if (!Leads())
        return;
    std::array xs{-1, -1, -1, -1};
    std::array ys = xs;
    std::array<int, xs.size()> pressures{};
    const size_t count = std::min(points.size(), xs.size());
    for (size_t index = 0; index < count; ++index) {
        xs[index] = points[index].x;
        ys[index] = points[index].y;
    }
    m_handler.OnSendTouchEvent(static_cast<int>(action), static_cast<int>(count), xs.data(), ys.data(),
                               pressures.data());
}

void GroupHost::MirrorPadTouch(const VideoView& view, wire::TouchAction action, player::Point point) {
    if (!Leads())
        return;
    const auto [left, top] = view.origin;
    m_handler.OnSendPadTouchEvent(view.frame.width, view.frame.height, EventType(action), left, top,
                                  left + view.shown.width, top + view.shown.height, point.x, point.y, view.rotation);
}

void GroupHost::MirrorMultPadTouch(const VideoView& view, wire::TouchAction action,
                                   std::span<const player::Point> points) {
    if (!Leads())
        return;
    std::vector<POINT> fingers;
    for (const auto [x, y] : points)
        fingers.push_back({x, y});
    const auto [left, top] = view.origin;
    m_handler.OnSendMultPadTouchEvent(view.frame.width, view.frame.height, EventType(action), left, top,
                                      left + view.shown.width, top + view.shown.height, &fingers, view.rotation);
}

void GroupHost::MirrorKey(int action, int code) {
    if (Leads())
        m_handler.OnSendKeyEvent(action, code);
}

void GroupHost::MirrorText(std::string_view text) {
    if (Leads())
        m_handler.OnSendInputString(text.data(), static_cast<int>(text.size()));
}

void GroupHost::MirrorClipboard(std::string_view text) {
    if (Leads())
        m_handler.OnSendClipboardEvent(Pad().padId, text.data(), static_cast<int>(text.size()));
}

void GroupHost::MirrorAccelerometer(float x, float y, float z) {
    if (Leads())
        m_handler.OnSendInputAccelerometer(x, y, z);
}

} // namespace playkit
