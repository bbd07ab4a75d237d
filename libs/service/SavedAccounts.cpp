#include "service/SavedAccounts.h"

#include "base/IniFile.h"
#include "service/LoginUtil.h"

#include <algorithm>
#include <optional>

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

// Newest first.
std::vector<LocalUserInfo> ReadList(LoginTab tab) {
    std::vector<LocalUserInfo> list = LoginUtil::ReadUserInfos(tab);
    std::ranges::stable_sort(list, {}, &LocalUserInfo::Index);
    return list;
}

} // namespace

void SavedAccounts::Load() {
    for (const LoginTab tab : kTabs)
        GetList(tab) = ReadList(tab);
    InitSwitchAccount();
}

void SavedAccounts::ChangeSavedAccounts(LoginTab tab, const std::function<bool(std::vector<LocalUserInfo>&)>& change) {
    const base::IniHold held(tab == LoginTab::Account ? LoginUtil::GetAccountFilePath()
                                                      : LoginUtil::GetPhoneFilePath());
    std::vector<LocalUserInfo> list = ReadList(tab);
    if (change(list)) {
        list.resize(std::min(list.size(), LoginUtil::kMaxSavedAccounts));
        // The files have no order of their own.
        for (int index = 0; LocalUserInfo & info : list)
            info.Index = ++index;
        LoginUtil::SaveUserInfos(list, tab);
    }
    GetList(tab) = std::move(list);
}

void SavedAccounts::RemoveSavedAccount(LoginTab tab, size_t index) {
    if (index >= GetSwitchAccountList(tab).size())
        return;
    const std::string account = GetSwitchAccountList(tab)[index].Account;
    ChangeSavedAccounts(tab, [&](std::vector<LocalUserInfo>& list) {
        return std::erase_if(list, [&](const LocalUserInfo& saved) { return saved.Account == account; }) > 0;
    });
}

void SavedAccounts::UpdateCredential(LoginTab tab, const UserInfo& user, const std::string& digest) {
    ChangeSavedAccounts(tab, [&](std::vector<LocalUserInfo>& list) {
        auto saved = std::ranges::find(list, user.account, &LocalUserInfo::Account);
        if (saved == list.end())
            saved = std::ranges::find(list, std::to_string(user.userId), &LocalUserInfo::Account);
        if (saved == list.end())
            return false;
        saved->Password = digest;
        saved->MobilePhone = user.userMobilePhone;
        return true;
    });
}

void SavedAccounts::ForgetPassword(const UserInfo& user) {
    const auto isUser = [&](const std::string& name) {
        return !name.empty() &&
               (name == user.account || name == user.userMobilePhone || name == std::to_string(user.userId));
    };
    for (const LoginTab tab : kTabs) {
        ChangeSavedAccounts(tab, [&](std::vector<LocalUserInfo>& list) {
            bool changed = false;
            for (LocalUserInfo& saved : list) {
                if (saved.nLoginType == LoginKind::Own && (isUser(saved.Account) || isUser(saved.MobilePhone))) {
                    saved.Password.clear();
                    saved.SavePassword = saved.AutoLogin = false;
                    changed = true;
                }
            }
            return changed;
        });
    }
    ChangeLoginAccounts([&](std::vector<AccountSession>& sessions) {
        const auto known = std::ranges::find(sessions, user.userId, &AccountSession::userId);
        if (known == sessions.end() || known->loginType != LoginWay::Account)
            return false;
        known->pwd.clear();
        return true;
    });
}

void SavedAccounts::InitSwitchAccount() {
    if (auto list = LoginUtil::ReadSwitchAccounts())
        m_sessions = std::move(*list);
}

void SavedAccounts::ChangeLoginAccounts(const std::function<bool(std::vector<AccountSession>&)>& change) {
    const base::IniHold held(LoginUtil::GetSwitchAccountFilePath());
    std::vector<AccountSession> list = LoginUtil::ReadSwitchAccounts().value_or(m_sessions);
    if (change(list))
        LoginUtil::SaveSwitchAccounts(list);
    m_sessions = std::move(list);
}

void SavedAccounts::AddLogin(AccountSession entry) {
    ChangeLoginAccounts([&](std::vector<AccountSession>& sessions) {
        std::erase_if(sessions, [&](const AccountSession& known) { return known.userId == entry.userId; });
        sessions.push_back(std::move(entry));
        return true;
    });
}

void SavedAccounts::AddLoginAccount(const UserInfo& user) {
    ChangeLoginAccounts([&](std::vector<AccountSession>& sessions) {
        const auto known = std::ranges::find(sessions, user.userId, &AccountSession::userId);
        AccountSession entry = known == sessions.end() ? AccountSession{} : *known;
        CopyProfile(entry, user);
        std::erase_if(sessions, [&](const AccountSession& other) { return other.userId == entry.userId; });
        sessions.push_back(std::move(entry));
        return true;
    });
}

void SavedAccounts::UpdateLoginAccount(const UserInfo& user) {
    ChangeLoginAccounts([&](std::vector<AccountSession>& sessions) {
        const auto known = std::ranges::find(sessions, user.userId, &AccountSession::userId);
        if (known == sessions.end())
            return false;
        CopyProfile(*known, user);
        return true;
    });
}

void SavedAccounts::RemoveSwitchAccount(int64_t userId) {
    std::optional<AccountSession> removed;
    ChangeLoginAccounts([&](std::vector<AccountSession>& sessions) {
        const auto known = std::ranges::find(sessions, userId, &AccountSession::userId);
        if (known == sessions.end())
            return false;
        removed = *known;
        sessions.erase(known);
        return true;
    });
    if (!removed)
        return;
    const LoginTab tab = removed->loginType == LoginWay::Phone ? LoginTab::Phone : LoginTab::Account;
    ChangeSavedAccounts(tab, [&](std::vector<LocalUserInfo>& list) {
        // An outside account is saved under its user id.
        return std::erase_if(list, [&](const LocalUserInfo& saved) {
                   return saved.Account == removed->strUserAccount ||
                          (saved.nLoginType != LoginKind::Own && saved.Account == std::to_string(userId));
               }) > 0;
    });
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
