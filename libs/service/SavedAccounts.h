// The accounts that this computer remembers: one list per login tab, and the switch-account list.
// Reached through CDataManager::Accounts, on the UI thread only.
#pragma once

#include "service/UserInfo.h"

#include <array>
#include <chrono>
#include <map>
#include <vector>

class SavedAccounts {
public:
    // Reads all three files.
    void Load();

    // Newest first. Changed in place; TrimSwitchAccounts makes a change last.
    std::vector<LocalUserInfo>& GetSwitchAccountList(LoginTab tab) { return m_lists[static_cast<size_t>(tab)]; }
    // Cuts both lists to ten records and writes their files.
    void TrimSwitchAccounts();
    // Takes the record out, numbers the rest anew and saves.
    void RemoveSavedAccount(LoginTab tab, size_t index);
    // Gives the user's saved account, found by name or else by id, the digest and the user's phone number.
    void UpdateCredential(LoginTab tab, const UserInfo& user, const std::string& digest);
    // After the user's password has changed: the user's saved accounts keep the name but no password, nor the
    // automatic login that rests on it.
    void ForgetPassword(const UserInfo& user);

    // The switch-account list, with the latest login last. Each change is saved at once.
    const std::vector<AccountSession>& GetLoginAccounts() const { return m_sessions; }
    // Reads the file again; a missing file changes nothing.
    void InitSwitchAccount();
    void SaveSwitchAccount() const;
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
    std::array<std::vector<LocalUserInfo>, 2> m_lists;
    std::vector<AccountSession> m_sessions;
    std::map<int64_t, std::chrono::steady_clock::time_point> m_loginTimes;
    std::chrono::days m_autoLoginValidity{30};
};
