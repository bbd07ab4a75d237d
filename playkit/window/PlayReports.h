// A play window's two usage reports: how its stream started, and at which quality it was watched. UI thread only.
#pragma once

#include "base/UiTimer.h"
#include "model/PlayHost.h"

namespace playkit {

class PlayReports {
public:
    // A stream that has shown no picture six seconds from now is reported as failed.
    PlayReports(const PlayState& state, PlayHost& host);

    // Only the first call reports.
    void ReportStream(bool ok);
    void ReportPicQuality(int level);

private:
    const PlayState& m_state;
    PlayHost& m_host;
    bool m_streamReported = false;
    base::UiTimer m_streamDeadline;
};

} // namespace playkit
