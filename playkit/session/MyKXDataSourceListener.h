// Takes the events of one play window's session on the stream's thread and hands them to `WndBridge`.
#pragma once

#include "stream/KXDataSourceListener.h"

#include <functional>

namespace playkit {

class SessionWindow;
class YunPlayer;

class MyKXDataSourceListener final : public KXDataSourceListener {
public:
    explicit MyKXDataSourceListener(YunPlayer& player) : m_player(player) {}

    void onReconnecting(int count) override;
    void onConnected() override;
    void onDisconnected(int code) override;
    void onSensorInput(int type, int state) override;
    void onSensorInput(int type, int state, int width, int height) override;
    void onPlayInfo(std::string_view json) override;
    void onControlQueryAuthReq(int value) override;
    void onControlAuthChangeNotify(int mode) override;
    void onControlTime(int secondsLeft) override;
    void onCopyToRemoteResult(int result, stream::PasteTime sent) override;
    void onCopyFromRemote(std::string_view json) override;
    void onTransparentMsgReq(int type, std::string_view data, std::string_view binderService) override;
    void onOutputCursor(int state) override;
    void onRecvKeyboardType(int type) override;

private:
    // Queues a call of `handler` with copies of the values.
    template <class Handler, class... Values>
    void Post(Handler handler, Values... values) const;
    void ReportFailure(const char* step, int code) const;

    YunPlayer& m_player;
};

} // namespace playkit
