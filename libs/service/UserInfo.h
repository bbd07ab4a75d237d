// The logged-in user, and the accounts that this computer remembers.
#pragma once

#include <cstdint>
#include <string>

// Who vouches for a login. The numbers are the service's "thirdType" and are stored in the account files.
enum class LoginKind { Own = 0, WeChat = 1, QQ = 2, Weibo = 3, Baidu = 4 };

// The two forms of the login window, each with its own saved accounts.
enum class LoginTab { Account, Phone };

// How an entry of the switch-account list logged in last.
enum class LoginWay { Account = 0, Phone = 1, Outside = 2 };

struct UserInfo {
    int64_t userId = 0;
    // The id that the user sees.
    int64_t externalUserId = 0;
    std::string imageUrl;
    std::string nickName;
    std::string userEmail;
    std::string userMobilePhone;
    bool passwordNotExist = false;

    std::string sessionId;
    std::string accessToken;
    std::string refreshToken;
    // The name that was typed to log in.
    std::string account;
    LoginKind loginKind = LoginKind::Own;
    std::string unionId;
    std::string openId;

    bool needBindPhone = false;
    bool remindBindPhone = false;
    bool forceBindPhone = false;

    bool IsLoggedIn() const { return userId > 0 && !sessionId.empty(); }
    // The nickname, else the phone number, else the e-mail address, else the account.
    const std::string& DisplayName() const {
        for (const std::string* name : {&nickName, &userMobilePhone, &userEmail}) {
            if (!name->empty())
                return *name;
        }
        return account;
    }
    void Clear() { *this = {}; }
};

// One saved account of a login tab.
struct LocalUserInfo {
    std::string Account;
    // The password's digest, or the "opid" of a phone or outside account. Stored only with SavePassword.
    std::string Password;
    LoginKind nLoginType = LoginKind::Own;
    // The place in its list, from 1.
    int Index = 0;
    bool SavePassword = false;
    bool AutoLogin = false;
    std::string accessToken;
    std::string unionId;
    std::string refreshToken;
    std::string sessionId;
    std::string openId;
    std::string MobilePhone;

    bool operator==(const LocalUserInfo&) const = default;
};

// One entry of the switch-account list.
struct AccountSession {
    int64_t userId = 0;
    int64_t externalUserId = 0;
    std::string nickName;
    std::string imageUrl;
    // The password's digest, or the "opid" of a phone or outside account.
    std::string pwd;
    LoginWay loginType = LoginWay::Account;
    LoginKind thirdType = LoginKind::Own;
    std::string strUserAccount;
    // Never stored.
    std::string sessionId;

    void Fields(auto& field) {
        field("userId", userId);
        field("externalUserId", externalUserId);
        field("nickName", nickName);
        field("imageUrl", imageUrl);
        field("pwd", pwd);
        field("loginType", loginType);
        field("thirdType", thirdType);
        field("strUserAccount", strUserAccount);
    }
};
