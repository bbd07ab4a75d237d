#include "main/AccountJobs.h"

#include "base/SysInfo.h"
#include "service/api/Config.h"
#include "service/api/Member.h"
#include "service/api/Pads.h"
#include "service/api/User.h"

namespace {

using namespace std::chrono_literals;

constexpr UINT_PTR kUserTimer = 21024;
constexpr UINT_PTR kFreeSpeedTimer = 21129;
constexpr auto kExpiryListAge = 1h;

void StartTimer(HWND window, UINT_PTR id, std::chrono::milliseconds period) {
    SetTimer(window, id, static_cast<UINT>(std::min<int64_t>(period.count(), USER_TIMER_MAXIMUM)), nullptr);
}

} // namespace

struct AccountJobs::Job {
    UINT_PTR timer;
    std::chrono::minutes period;
    bool onlyWhileVisible;
    void (AccountJobs::*run)();
};

const AccountJobs::Job AccountJobs::kJobs[] = {
    {kUserTimer, 1min, true, &AccountJobs::RefreshUser},   {21028, 1min, false, &AccountJobs::RefreshExpiryList},
    {21031, 1min, true, &AccountJobs::RefreshPadCount},    {21032, 2min, false, &AccountJobs::KeepPlayersAlive},
    {21034, 5min, false, &AccountJobs::RefreshStatistics},
};

void AccountJobs::SendStartupRequests() {
    m_expiryListTime.reset();
    m_skipExpiryReminder = false;
    util::CSysInfo::instance().SetWalletLevel(true, 0);

    // The user's own name comes first: the requests after it share its one thread, and any of them may be slow.
    RefreshUser();
    const HWND window = m_parts.Hwnd();
    api::RequestCheckUserProtocol().PostTo(window);
    api::RequestP2pStreamModeConfig().PostTo(window);
    api::RequestClientConfigs().PostTo(window);
    api::RequestPadGradeCount().PostTo(window);
    api::RequestAcceleratorSwitchConfig().PostTo(window);
    api::RequestExpireRemindConfig().PostTo(window);
    api::RequestPanEntrance().Tag(api::kLoginTag).PostTo(window);
    RefreshPadCount();
    RefreshExpiryList();
    api::RequestCustomerServiceAddress().PostTo(window);
    api::RequestGoodsList().PostTo(window);
}

void AccountJobs::StartTimers() {
    for (const Job& job : kJobs)
        StartTimer(m_parts.Hwnd(), job.timer, job.period);
}

void AccountJobs::StopTimers() {
    for (const Job& job : kJobs)
        KillTimer(m_parts.Hwnd(), job.timer);
    CancelFreeSpeedTimer();
}

void AccountJobs::StopUserTimer() const {
    KillTimer(m_parts.Hwnd(), kUserTimer);
}

void AccountJobs::OnTimer(UINT_PTR id) {
    if (id == kFreeSpeedTimer) {
        CancelFreeSpeedTimer();
        m_chrome.ShowFreeSpeedBadge(false);
    }
    for (const Job& job : kJobs) {
        if (job.timer == id && (!job.onlyWhileVisible || IsWindowVisible(m_parts.Hwnd())))
            (this->*job.run)();
    }
}

void AccountJobs::OnPadsActivated() {
    m_skipExpiryReminder = true;
    api::RequestExpirePadList().PostTo(m_parts.Hwnd());
    RefreshStatistics();
}

void AccountJobs::OnExpiryList() {
    m_expiryListTime = std::chrono::steady_clock::now();
    if (!std::exchange(m_skipExpiryReminder, false))
        m_parts.records->StampExpireReminderDate();
}

void AccountJobs::HideFreeSpeedBadgeAfter(std::chrono::minutes time) const {
    StartTimer(m_parts.Hwnd(), kFreeSpeedTimer, time);
}

void AccountJobs::CancelFreeSpeedTimer() const {
    KillTimer(m_parts.Hwnd(), kFreeSpeedTimer);
}

void AccountJobs::RefreshUser() {
    const HWND window = m_parts.Hwnd();
    api::RequestFindUser().PostTo(window);
    api::RequestFindUserAssets().PostTo(window);
    api::RequestRbcWaitReceiveList().PostTo(window);
    api::RequestFindSigninTask().PostTo(window);
}

void AccountJobs::RefreshExpiryList() {
    if (!m_expiryListTime || std::chrono::steady_clock::now() - *m_expiryListTime >= kExpiryListAge)
        api::RequestExpirePadList().PostTo(m_parts.Hwnd());
}

void AccountJobs::RefreshPadCount() {
    api::RequestPadCount().PostTo(m_parts.Hwnd());
}

void AccountJobs::RefreshStatistics() {
    api::RequestPadStatistic().PostTo(m_parts.Hwnd());
}

void AccountJobs::KeepPlayersAlive() {
    m_parts.play->KeepAlivePlayers();
}
