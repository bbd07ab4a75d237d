// One login, from the credentials to the changed user, with no window in it. UI thread.
//
// The logged-in user changes only when the service has accepted the credentials.
#pragma once

#include "account/login/LoginOutcome.h"
#include "account/outside/OutsideRules.h"
#include "base/Lifetime.h"
#include "service/api/Login.h"

#include <functional>
#include <variant>

struct PasswordProof {
    std::string password{};
    // When set, it is signed in place of the password's digest.
    std::string savedDigest{};
    LoginCodes codes{};
};

struct SmsProof {
    std::string smsCode;
    std::string pictureCode;
};

// The "opid" that an earlier login by phone or through an outside account left.
struct TokenProof {
    std::string userName;
    std::string opid;
    LoginKind kind = LoginKind::Own;
};

// What the user ticked on a login tab.
struct SaveChoices {
    bool savePassword = false;
    bool autoLogin = false;
};

struct LoginParams {
    std::string account;
    std::variant<PasswordProof, SmsProof, TokenProof, OutsideGrant, BaiduCode> proof;
    // Without them, as for a switch to a known account, the saved accounts keep their order and their choices.
    std::optional<SaveChoices> choices{};
};

struct LoginResult {
    LoginOutcome outcome;
    // Of the request that failed; empty after a success.
    ServiceResult reply{};
    LoginKind kind = LoginKind::Own;
};

class LoginFlow {
public:
    using Done = std::function<void(const LoginResult&)>;

    // `done` runs once, later, unless the flow is cancelled, destroyed or started again first.
    void Start(LoginParams params, Done done);
    // From here on no reply changes the user.
    void Cancel() { m_attempt.Renew(); }

private:
    void OnAuthCodeReply(const Reply<AutoCodeInfo>& reply);
    void CheckLogin(Request<CheckLoginInfo> request, std::string credential);
    void Commit(const CheckLoginInfo& login, std::string credential);
    void Finish(LoginResult result);

    LoginParams m_params;
    Done m_done;
    base::Lifetime m_attempt;
};
