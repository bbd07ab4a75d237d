// The session store: who is logged in and what is known of that account. Any thread, with readers getting copies;
// the calls that touch the saved accounts belong to the UI thread.
#pragma once

#include "base/Guarded.h"
#include "base/Singleton.h"
#include "service/AccountData.h"
#include "service/SavedAccounts.h"
#include "service/UserInfo.h"

#include <atomic>
#include <functional>

class CDataManager : public vokt::singleton<CDataManager> {
public:
    // Reads the saved accounts.
    void Init();
    SavedAccounts& Accounts() { return m_accounts; }

    UserInfo GetUserInfo() const { return m_user.Snapshot(); }
    // Under the store's lock. When it makes another user the logged-in one, the former's data and devices are
    // forgotten.
    void UpdateUserInfo(const std::function<void(UserInfo&)>& change);
    // Logs out. Replies that are still on their way no longer reach the stores.
    void ClearUserInfo();

    // After a login: records the typed name and the phone number, and gives the tab's saved account the new digest.
    void UpdateSwitchAccount(const std::string& account, const std::string& digest, const std::string& phone,
                             LoginTab tab);
    // The last step of a login: the user joins the switch-account list, the host hears of it and the configuration
    // thread runs. `credential` is the digest or "opid" that logs this user in again.
    void UpdateSwitchUser(const std::string& credential, LoginWay way, LoginKind kind);

    // Locked for as long as the result lives: Data()->statistics.faultCount
    auto Data() { return m_data.Lock(); }
    void ResetUserData() { m_data.Exchange({}); }

    PadCountInfo GetPadCountInfo() const { return m_data.Lock()->padCount; }
    PadStatistics GetPadStatistics() const { return m_data.Lock()->statistics; }
    std::string GetMaintainNoticeText() const { return m_data.Lock()->maintainNoticeText; }
    bool IsPadInExpireList(const std::string& padCode) const { return m_data.Lock()->expiringPads.contains(padCode); }
    bool IsRebootingPad(const std::string& padCode) const { return m_data.Lock()->rebootingPads.contains(padCode); }
    void AddRebootingPad(const std::string& padCode) { m_data.Lock()->rebootingPads.insert(padCode); }
    std::set<std::string> GetRebootingPads() const { return m_data.Lock()->rebootingPads; }
    // By the service's calendar.
    bool IsSignedInToday() const;
    // Empty until api::RequestQualityStrategy has answered for the device.
    std::string GetQualityStrategy(const std::string& padCode) const;

    // The service's clock minus this computer's.
    void SetServerTimeOffset(int64_t milliseconds) { m_serverTimeOffset = milliseconds; }
    int64_t GetServerTimeMs() const;

private:
    base::Guarded<UserInfo> m_user;
    base::Guarded<AccountData> m_data;
    SavedAccounts m_accounts;
    std::atomic<int64_t> m_serverTimeOffset = 0;
};

// The session when it was made. An answer that comes after another account has logged in, or the user has logged out,
// belongs to that session, not to the one now current. Any thread.
class SessionMark {
public:
    SessionMark() : m_session(CDataManager::instance().GetUserInfo().sessionId) {}
    bool StillCurrent() const { return CDataManager::instance().GetUserInfo().sessionId == m_session; }

private:
    std::string m_session;
};
