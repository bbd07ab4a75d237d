#include "account/login/LoginFlow.h"

#include "base/MessageWindow.h"
#include "service/DataManager.h"
#include "service/LoginUtil.h"
#include "service/api/OutsideLogin.h"

#include <algorithm>

namespace {

LoginKind KindOf(const LoginParams& params) {
    if (const auto* token = std::get_if<TokenProof>(&params.proof))
        return token->kind;
    if (const auto* grant = std::get_if<OutsideGrant>(&params.proof))
        return grant->kind;
    return std::holds_alternative<BaiduCode>(params.proof) ? LoginKind::Baidu : LoginKind::Own;
}

LoginWay WayOf(const LoginParams& params) {
    if (std::holds_alternative<PasswordProof>(params.proof))
        return LoginWay::Account;
    return KindOf(params) == LoginKind::Own ? LoginWay::Phone : LoginWay::Outside;
}

LoginTab TabOf(const LoginParams& params) {
    return WayOf(params) == LoginWay::Phone ? LoginTab::Phone : LoginTab::Account;
}

// False when the account is not in the list.
bool MoveToFront(std::vector<LocalUserInfo>& list, const std::string& account, SaveChoices choices) {
    const auto saved = std::ranges::find(list, account, &LocalUserInfo::Account);
    if (saved == list.end())
        return false;
    saved->SavePassword = choices.savePassword;
    saved->AutoLogin = choices.autoLogin;
    std::rotate(list.begin(), saved, saved + 1);
    return true;
}

// Null unless the login is through an outside account that has been saved.
LocalUserInfo* FindSavedOutside(std::vector<LocalUserInfo>& list, const LoginParams& params) {
    const auto saved = std::ranges::find(list, params.account, &LocalUserInfo::Account);
    return WayOf(params) == LoginWay::Outside && saved != list.end() ? &*saved : nullptr;
}

// So that the next start does not try the same stale token.
void ClearSavedThirdLogin(const LoginParams& params) {
    CDataManager::instance().Accounts().ChangeSavedAccounts(TabOf(params), [&](std::vector<LocalUserInfo>& list) {
        LocalUserInfo* saved = FindSavedOutside(list, params);
        if (saved)
            saved->Password = saved->openId = {};
        return saved != nullptr;
    });
}

void SaveAccount(const LoginParams& params, const CheckLoginInfo& login, const std::string& credential) {
    CDataManager& store = CDataManager::instance();
    store.Accounts().ChangeSavedAccounts(TabOf(params), [&](std::vector<LocalUserInfo>& list) {
        if (params.choices && !MoveToFront(list, params.account, *params.choices)) {
            list.insert(list.begin(), {.Account = params.account,
                                       .SavePassword = params.choices->savePassword,
                                       .AutoLogin = params.choices->autoLogin});
        }
        // With its credential in the same write: an outside account read back without one may not log in alone, and
        // would lose its automatic login at the next change.
        if (const auto saved = std::ranges::find(list, params.account, &LocalUserInfo::Account); saved != list.end())
            saved->Password = credential;
        if (LocalUserInfo* saved = FindSavedOutside(list, params)) {
            saved->nLoginType = KindOf(params);
            saved->openId = credential;
            saved->sessionId = login.sessionId;
            saved->accessToken = login.accessToken;
            saved->refreshToken = login.refreshToken;
            if (const auto* grant = std::get_if<OutsideGrant>(&params.proof); grant && !grant->unionId.empty())
                saved->unionId = grant->unionId;
        }
        return true;
    });
    store.UpdateSwitchAccount(params.account, credential, login.mobilePhone, TabOf(params));
    if (params.choices)
        LoginUtil::SetLoginType(TabOf(params));
}

} // namespace

void LoginFlow::Start(LoginParams params, Done done) {
    m_attempt.Renew();
    m_params = std::move(params);
    m_done = std::move(done);

    if (const auto* token = std::get_if<TokenProof>(&m_params.proof)) {
        return CheckLogin(token->kind == LoginKind::Own
                              ? api::RequestAutoLogin(token->userName, token->opid)
                              : api::RequestThirdAutoLogin(token->userName, token->opid, token->kind),
                          token->opid);
    }
    if (const auto* baidu = std::get_if<BaiduCode>(&m_params.proof))
        return CheckLogin(api::RequestBaiduLogin(baidu->code), {});
    if (const auto* grant = std::get_if<OutsideGrant>(&m_params.proof)) {
        return CMessageWindow::instance().PostTask(m_attempt, [this, login = grant->login] {
            Commit(login, {});
            Finish({LoginOutcome::LoggedIn});
        });
    }
    api::RequestAuthCode(m_params.account).LogsIn().Send(m_attempt, [this](const auto& reply) {
        OnAuthCodeReply(reply);
    });
}

void LoginFlow::OnAuthCodeReply(const Reply<AutoCodeInfo>& reply) {
    if (!reply.Ok())
        return Finish({reply.IsForPage() ? LoginOutcome::LeftToPage : LoginOutcome::KeyRefused, reply});
    if (reply->signKey.empty())
        return Finish({LoginOutcome::KeyMissing});

    if (const auto* sms = std::get_if<SmsProof>(&m_params.proof))
        return CheckLogin(api::RequestSmsLogin(m_params.account, sms->smsCode, sms->pictureCode), {});

    const auto& proof = std::get<PasswordProof>(m_params.proof);
    const std::string digest =
        proof.savedDigest.empty() ? api::MakePasswordDigest(reply->userId, proof.password) : proof.savedDigest;
    const std::string signature = api::SignPasswordDigest(digest, reply->signKey);
    CheckLogin(api::RequestPasswordLogin(m_params.account, signature, proof.codes), digest);
}

void LoginFlow::CheckLogin(Request<CheckLoginInfo> request, std::string credential) {
    request.LogsIn().Send(m_attempt, [this, credential = std::move(credential)](const Reply<CheckLoginInfo>& reply) {
        // Only the service's refusal of a token that the user keeps ends it: a lost reply, maintenance or a direct
        // switch leaves it for the next try.
        if (!reply.Ok()) {
            if (m_params.choices && reply.code > 0 && !reply.IsMaintenance())
                ClearSavedThirdLogin(m_params);
            return Finish({ClassifyLoginReply(reply), reply});
        }
        Commit(reply.value, credential);
        Finish({LoginOutcome::LoggedIn});
    });
}

void LoginFlow::Commit(const CheckLoginInfo& login, std::string credential) {
    const LoginWay way = WayOf(m_params);
    const LoginKind kind = KindOf(m_params);
    if (way != LoginWay::Account && !login.opid.empty())
        credential = login.opid;

    CDataManager& store = CDataManager::instance();
    if (way == LoginWay::Outside)
        m_params.account = std::to_string(login.userId);
    api::StoreLogin(login, m_params.account);
    SaveAccount(m_params, login, credential);
    const auto* grant = std::get_if<OutsideGrant>(&m_params.proof);
    store.UpdateUserInfo([&](UserInfo& user) {
        user.loginKind = kind;
        user.openId = way == LoginWay::Outside ? credential : "";
        user.unionId = grant ? grant->unionId : "";
    });
    store.UpdateSwitchUser(credential, way, kind);
    store.Accounts().MarkAutoLoginTime(login.userId);
}

void LoginFlow::Finish(LoginResult result) {
    result.kind = KindOf(m_params);
    m_params = {};
    std::exchange(m_done, nullptr)(result);
}
