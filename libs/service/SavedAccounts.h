// The accounts that this computer remembers: one list per login tab, and the switch-account list. Another client may
// save them too, so each change is made to the file as it stands. Reached through CDataManager::Accounts, on the UI
// thread only.
#pragma once

#include "service/UserInfo.h"

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <vector>

class SavedAccounts {
public:
    // Reads all three files.
    void Load();

    // Newest first, as last read or written.
    const std::vector<LocalUserInfo>& GetSwitchAccountList(LoginTab tab) const {
        return m_lists[static_cast<size_t>(tab)];
    }
    // Reads the tab's file again under its lock, lets `change` work on that list, newest first, and writes it cut to
    // ten, unless `change` returns false: what another client has saved meanwhile stays.
    void ChangeSavedAccounts(LoginTab tab, const std::function<bool(std::vector<LocalUserInfo>&)>& change);
    // Takes out the record at that place of GetSwitchAccountList.
    void RemoveSavedAccount(LoginTab tab, size_t index);
    // Gives the user's saved account, found by name or else by id, the digest and the user's phone number.
    void UpdateCredential(LoginTab tab, const UserInfo& user, const std::string& digest);
    // After the user's password has changed: the user's saved accounts keep the name but no password, nor the
    // automatic login that rests on it.
    void ForgetPassword(const UserInfo& user);

    // The switch-account list, with the latest login last. Each change is made to the file as it is then, and saved
    // at once.
    const std::vector<AccountSession>& GetLoginAccounts() const { return m_sessions; }
    // Reads the file again; a missing file changes nothing.
    void InitSwitchAccount();
    // Puts the entry last, in place of the same user's.
    void AddLogin(AccountSession entry);
    // Puts the user last with the present profile, keeping the credential that the user's entry had.
    void AddLoginAccount(const UserInfo& user);
    // Gives the user's entry the present profile and leaves it where it is.
    void UpdateLoginAccount(const UserInfo& user);
    // Forgets the user here and in the saved accounts of the tab that the user logged in on.
    void RemoveSwitchAccount(int64_t userId);

    // An automatic login lasts for a number of days from the user's last login in this process.
    void SetAutoLoginValidityDays(int days) { m_autoLoginValidity = std::chrono::days(days); }
    void MarkAutoLoginTime(int64_t userId);
    bool IsAutoLoginExpired(int64_t userId) const;

private:
    // As ChangeSavedAccounts. A file that cannot be read gives the list known here.
    void ChangeLoginAccounts(const std::function<bool(std::vector<AccountSession>&)>& change);
    std::vector<LocalUserInfo>& GetList(LoginTab tab) { return m_lists[static_cast<size_t>(tab)]; }

    std::array<std::vector<LocalUserInfo>, 2> m_lists;
    std::vector<AccountSession> m_sessions;
    std::map<int64_t, std::chrono::steady_clock::time_point> m_loginTimes;
    std::chrono::days m_autoLoginValidity{30};
};
