// In synchronised play, keeps the leading window covered until the rest of its group is connected, or has had its
// time. UI thread only.
#pragma once

#include "base/UiTimer.h"
#include "model/PlayHost.h"
#include "popups/LoadingCover.h"

namespace playkit {

class GroupCheck {
public:
    GroupCheck(const PlayState& state, PlayHost& host, LoadingCover& cover)
        : m_state(state), m_host(host), m_cover(cover) {}

    // The first look comes the later, the larger the group.
    void Start(int deviceCount);
    void OnControlGranted();

private:
    void Check();

    const PlayState& m_state;
    PlayHost& m_host;
    LoadingCover& m_cover;
    int m_checks = 0;
    bool m_done = false;
    base::UiTimer m_nextCheck;
};

} // namespace playkit
