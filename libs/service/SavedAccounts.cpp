#include "service/SavedAccounts.h"

#include "service/LoginUtil.h"

#include <algorithm>

namespace {

constexpr std::array kTabs{LoginTab::Account, LoginTab::Phone};

void CopyProfile(AccountSession& entry, const UserInfo& user) {
    entry.userId = user.userId;
    entry.externalUserId = user.externalUserId;
    entry.nickName = user.DisplayName();
    entry.imageUrl = user.imageUrl;
    entry.sessionId = user.sessionId;
    // An automatic login names no account; the entry's must survive it, since the saved account is found by it.
    if (!user.account.empty())
        entry.strUserAccount = user.account;
    else if (entry.strUserAccount.empty())
        entry.strUserAccount = user.userMobilePhone;
}

} // namespace

void SavedAccounts::Load() {
    for (const LoginTab tab : kTabs) {
        GetSwitchAccountList(tab) = LoginUtil::ReadUserInfos(tab);
        std::ranges::stable_sort(GetSwitchAccountList(tab), {}, &LocalUserInfo::Index);
    }
    InitSwitchAccount();
}

void SavedAccounts::TrimSwitchAccounts() {
    for (const LoginTab tab : kTabs) {
        std::vector<LocalUserInfo>& list = GetSwitchAccountList(tab);
        list.resize(std::min(list.size(), LoginUtil::kMaxSavedAccounts));
        // The files have no order of their own.
        for (int index = 0; LocalUserInfo & info : list)
            info.Index = ++index;
        LoginUtil::SaveUserInfos(list, tab);
    }
}

void SavedAccounts::RemoveSavedAccount(LoginTab tab, size_t index) {
    std::vector<LocalUserInfo>& list = GetSwitchAccountList(tab);
    if (index >= list.size())
        return;
    list.erase(list.begin() + static_cast<ptrdiff_t>(index));
    TrimSwitchAccounts();
}

void SavedAccounts::UpdateCredential(LoginTab tab, const UserInfo& user, const std::string& digest) {
    std::vector<LocalUserInfo>& list = GetSwitchAccountList(tab);
    auto saved = std::ranges::find(list, user.account, &LocalUserInfo::Account);
    if (saved == list.end())
        saved = std::ranges::find(list, std::to_string(user.userId), &LocalUserInfo::Account);
    if (saved == list.end())
        return;
    saved->Password = digest;
    saved->MobilePhone = user.userMobilePhone;
}

void SavedAccounts::ForgetPassword(const UserInfo& user) {
    const auto isUser = [&](const std::string& name) {
        return !name.empty() &&
               (name == user.account || name == user.userMobilePhone || name == std::to_string(user.userId));
    };
    for (const LoginTab tab : kTabs) {
        for (LocalUserInfo& saved : GetSwitchAccountList(tab)) {
            if (saved.nLoginType == LoginKind::Own && (isUser(saved.Account) || isUser(saved.MobilePhone))) {
                saved.Password.clear();
                saved.SavePassword = saved.AutoLogin = false;
            }
        }
    }
    TrimSwitchAccounts();
    if (const auto known = std::ranges::find(m_sessions, user.userId, &AccountSession::userId);
        known != m_sessions.end() && known->loginType == LoginWay::Account) {
        known->pwd.clear();
        SaveSwitchAccount();
    }
}

void SavedAccounts::InitSwitchAccount() {
    if (auto list = LoginUtil::ReadSwitchAccounts())
        m_sessions = std::move(*list);
}

void SavedAccounts::SaveSwitchAccount() const {
    LoginUtil::SaveSwitchAccounts(m_sessions);
}

void SavedAccounts::AddLogin(AccountSession entry) {
    std::erase_if(m_sessions, [&](const AccountSession& known) { return known.userId == entry.userId; });
    m_sessions.push_back(std::move(entry));
    SaveSwitchAccount();
}

void SavedAccounts::AddLoginAccount(const UserInfo& user) {
    const auto known = std::ranges::find(m_sessions, user.userId, &AccountSession::userId);
    AccountSession entry = known == m_sessions.end() ? AccountSession{} : *known;
    CopyProfile(entry, user);
    AddLogin(std::move(entry));
}

void SavedAccounts::UpdateLoginAccount(const UserInfo& user) {
    const auto known = std::ranges::find(m_sessions, user.userId, &AccountSession::userId);
    if (known == m_sessions.end())
        return;
    CopyProfile(*known, user);
    SaveSwitchAccount();
}

void SavedAccounts::RemoveSwitchAccount(int64_t userId) {
    const auto known = std::ranges::find(m_sessions, userId, &AccountSession::userId);
    if (known == m_sessions.end())
        return;
    const LoginTab tab = known->loginType == LoginWay::Phone ? LoginTab::Phone : LoginTab::Account;
    // An outside account is saved under its user id.
    std::erase_if(GetSwitchAccountList(tab), [&](const LocalUserInfo& saved) {
        return saved.Account == known->strUserAccount ||
               (saved.nLoginType != LoginKind::Own && saved.Account == std::to_string(userId));
    });
    m_sessions.erase(known);
    TrimSwitchAccounts();
    SaveSwitchAccount();
}

void SavedAccounts::MarkAutoLoginTime(int64_t userId) {
    m_loginTimes[userId] = std::chrono::steady_clock::now();
}

bool SavedAccounts::IsAutoLoginExpired(int64_t userId) const {
    const auto marked = m_loginTimes.find(userId);
    if (marked == m_loginTimes.end())
        return false;
    // In milliseconds, because any number of days fits them.
    const auto age = std::chrono::floor<std::chrono::milliseconds>(std::chrono::steady_clock::now() - marked->second);
    return age > m_autoLoginValidity;
}
