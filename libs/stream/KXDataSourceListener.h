// Receives the events of one stream, one at a time, on that stream's own thread.
#pragma once

#include "stream/PasteAnswers.h"

#include <string_view>

// A callback holds up the stream's video, so it should only hand the event on. It may use the data source's senders
// and may call `stop`, but must not destroy the player or the data source.
class KXDataSourceListener {
public:
    virtual ~KXDataSourceListener() = default;

    // The connection broke and attempt `count` (from 1) to restore it begins; `onConnected` follows a success.
    virtual void onReconnecting(int /*count*/) {}
    virtual void onConnected() {}
    // The last event of a stream that ended by itself; see stream/wire/Codes.h. `stop` does not raise it.
    virtual void onDisconnected(int /*code*/) {}

    virtual void onSensorInput(int /*type*/, int /*state*/) {}
    virtual void onSensorInput(int /*type*/, int /*state*/, int /*width*/, int /*height*/) {}
    // `{"delayTime": milliseconds}`, about once a second.
    virtual void onPlayInfo(std::string_view /*json*/) {}
    virtual void onControlQueryAuthReq(int /*value*/) {}
    virtual void onControlAuthChangeNotify(int /*mode*/) {}
    virtual void onControlTime(int /*secondsLeft*/) {}
    // `sent` tells which paste the result is for (stream/PasteAnswers.h).
    virtual void onCopyToRemoteResult(int /*result*/, stream::PasteTime /*sent*/) {}
    virtual void onCopyFromRemote(std::string_view /*json*/) {}
    virtual void onTransparentMsgReq(int /*type*/, std::string_view /*data*/, std::string_view /*binderService*/) {}
    virtual void onOutputCursor(int /*state*/) {}
    virtual void onRecvKeyboardType(int /*type*/) {}
};
