// The files of the remembered accounts, protected for this Windows account, and the tab of the last login.
// UI thread. SavedAccounts holds the lists; windows go through it to change them.
#pragma once

#include "service/UserInfo.h"

#include <optional>
#include <string_view>
#include <vector>

namespace LoginUtil {

constexpr size_t kMaxSavedAccounts = 10;

// Empty when the folder cannot be had.
std::string GetAccountFilePath();
std::string GetPhoneFilePath();
std::string GetSwitchAccountFilePath();

// The first ten readable records by name, in no useful order.
std::vector<LocalUserInfo> ReadUserInfos(LoginTab tab);
// Replaces the file in one step, also with an empty list.
bool SaveUserInfos(const std::vector<LocalUserInfo>& list, LoginTab tab);

// From the record's JSON text, which does not name the account.
std::optional<LocalUserInfo> ParseUserInfoFromData(std::string_view json);
// From an entry of an account file: its name, and its value in the stored form.
std::optional<LocalUserInfo> ReadStoredUserInfo(const std::string& account, std::string_view stored);
// The stored form; empty when it cannot be protected.
std::string SerialLocalUserInfo(const LocalUserInfo& info);

// Looks in the account file only.
std::optional<LocalUserInfo> ReadUserInfo(const std::string& account);
// Takes the login kind from the user's saved account, found by name or else by id.
void RestoreLoginType(UserInfo& user);

LoginTab GetLoginType();
void SetLoginType(LoginTab tab);

// Nothing when the file is missing or unreadable.
std::optional<std::vector<AccountSession>> ReadSwitchAccounts();
// From the switch-account file's text, once unprotected.
std::optional<std::vector<AccountSession>> ParseSwitchAccounts(std::string_view json);
bool SaveSwitchAccounts(const std::vector<AccountSession>& list);

} // namespace LoginUtil
