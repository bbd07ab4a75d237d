/*
 * Polls the host for devices that are not yet connected, and uncovers the window when none is
 * missing or the checks run out.
 */
#include "window/GroupCheck.h"

#include "base/Log.h"
#include "channel/WindowMessages.h"

namespace playkit {
namespace {

constexpr std::chrono::milliseconds kTimePerDevice{6};
constexpr std::chrono::milliseconds kCheckPeriod{200};
constexpr int kMaxChecks = 20;

} // namespace

void GroupCheck::Start(int deviceCount) {
    m_checks = 0;
    // For 50 devices the first check comes after 300 ms.
    m_nextCheck.Start(deviceCount * kTimePerDevice, [this] { Check(); });
}

void GroupCheck::OnControlGranted() {
    if (m_state.LeadsGroup() && !m_done)
        m_cover.Show(LoadingCover::Reason::Group);
}

void GroupCheck::Check() {
    const int missing = m_host.NotConnectedCount();
    ++m_checks;
    TS_LOG_INFO("check time:%d %d", missing, static_cast<int>(m_checks * kCheckPeriod.count()));
    // Twenty checks have nineteen waits between them, so the last comes about 3.8 seconds after
    // the first.
    if (missing > 0 && m_checks < kMaxChecks)
        return m_nextCheck.Start(kCheckPeriod, [this] { Check(); });

    if (missing > 0)
        PostToMainWindow(WM_PC_SYNC_CONNECT_TIMEOUT);
    m_done = true;
    m_cover.Hide(LoadingCover::Reason::Group);
    m_host.OnConnectCheckDone();
}

} // namespace playkit
