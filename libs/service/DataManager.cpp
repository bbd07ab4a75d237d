#include "service/DataManager.h"

#include "base/CurrentUser.h"
#include "base/Log.h"
#include "base/Time.h"
#include "service/ConfigThread.h"
#include "service/LoginUtil.h"
#include "service/PadDataManager.h"
#include "service/ServiceHost.h"
#include "telemetry/MainReport.h"
#include "telemetry/Report.h"

#include <algorithm>

namespace {

// A user id alone, as the first step of a login leaves it, is nobody yet.
base::UserIdentity IdentityOf(const UserInfo& user) {
    if (!user.IsLoggedIn())
        return {};
    return {user.userId, user.account, user.userMobilePhone};
}

} // namespace

void CDataManager::Init() {
    m_accounts.Load();
}

void CDataManager::UpdateUserInfo(const std::function<void(UserInfo&)>& change) {
    auto user = m_user.Lock();
    const int64_t before = IdentityOf(*user).id;
    change(*user);
    const base::UserIdentity identity = IdentityOf(*user);
    base::SetCurrentUser(identity);
    if (identity.id == before)
        return;
    MainReport::instance().SetUserId(identity.id);
    ResetUserData();
    PadDataManager::instance().Reset();
}

void CDataManager::ClearUserInfo() {
    UpdateUserInfo(&UserInfo::Clear);
}

void CDataManager::UpdateSwitchAccount(const std::string& account, const std::string& digest, const std::string& phone,
                                       LoginTab tab) {
    UpdateUserInfo([&](UserInfo& user) {
        user.account = account;
        if (!phone.empty())
            user.userMobilePhone = phone;
        LoginUtil::RestoreLoginType(user);
    });
    m_accounts.UpdateCredential(tab, GetUserInfo(), digest);
}

void CDataManager::UpdateSwitchUser(const std::string& credential, LoginWay way, LoginKind kind) {
    const UserInfo user = GetUserInfo();
    TS_LOG_INFO("user %lld logged in, way %d", static_cast<long long>(user.userId), static_cast<int>(way));

    m_accounts.AddLogin({.userId = user.userId, .pwd = credential, .loginType = way, .thirdType = kind});
    m_accounts.UpdateLoginAccount(user);
    if (const ServiceHost host = GetServiceHost(); host.onLogin)
        host.onLogin();
    if (GetSystemMetrics(SM_CMONITORS) > 1)
        util::Report::instance().ReportStatInfo("secondscreen_report");
    ConfigThread::instance().Start();
}

std::string CDataManager::GetQualityStrategy(const std::string& padCode) const {
    const auto data = m_data.Lock();
    const auto found = data->qualityStrategies.find(padCode);
    return found == data->qualityStrategies.end() ? std::string() : found->second;
}

bool CDataManager::IsSignedInToday() const {
    const int today = util::time::GetDayKey(GetServerTimeMs());
    return std::ranges::any_of(m_data.Lock()->signin.userSigninList, [today](const SigninDay& day) {
        return util::time::GetDayKey(day.finishTime) == today;
    });
}

int64_t CDataManager::GetServerTimeMs() const {
    return CommonUtil::GetTimeStampMs() + m_serverTimeOffset;
}
