// Plays one data source on one display. Used on one thread, except for `stop`, which may come from any.
#pragma once

#include "stream/KXDataSource.h"

#include <functional>
#include <stop_token>

class STREAM_API KXPlayer {
public:
    KXPlayer();
    // Stops. A subclass that owns the listener or the display must call `stop` in its own destructor.
    virtual ~KXPlayer();
    KXPlayer(const KXPlayer&) = delete;
    KXPlayer& operator=(const KXPlayer&) = delete;

    // Never 0, and never the same for two players of a process.
    unsigned getId() const { return m_id; }

    void setDataSource(std::shared_ptr<KXDataSource> dataSource);
    void setDisplay(VideoDisplay* display);
    // For a running player. The old display is not touched once this has returned. May be null.
    void changeDisplay(VideoDisplay* display);

    // Opens the connection and returns 0 or a code of stream/wire/Codes.h. It waits for the network, a few seconds at
    // most for each address, so it belongs on a worker; a stop of `cancel`, or `stop`, ends the wait at once. `opened`
    // runs on the calling thread once the connection is open, before any callback. The login goes on in the
    // background and ends in `onConnected` or `onDisconnected`. May be repeated.
    [[nodiscard]] int start(const std::stop_token& cancel = {}, const std::function<void()>& opened = {});
    // See `KXDataSource::stop`.
    void stop();

private:
    unsigned m_id;
    std::shared_ptr<KXDataSource> m_dataSource;
    VideoDisplay* m_display = nullptr;
};
