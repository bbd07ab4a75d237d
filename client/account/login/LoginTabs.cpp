#include "account/login/LoginTabs.h"

#include "account/form/Fields.h"
#include "base/TextRules.h"
#include "service/DataManager.h"
#include "shell/MsgBoxes.h"
#include "shell/Tips.h"

namespace {

constexpr char kSavedPasswordPlaceholder[] = "********";
constexpr size_t kPhoneLength = 11;
constexpr int kSmsNeedsPictureCode = 1102057;

bool Mentions(const std::string& text, const char* words) {
    return text.find(words) != std::string::npos;
}

} // namespace

LoginTabView::LoginTabView(ui::CControlUI& root, LoginTab tab, const Names& names, LoginRole role, Listener& listener)
    : m_role(role),
      m_listener(listener),
      m_account(BindField(root, names.account)),
      m_secret(BindField(root, names.secret)),
      m_pictureCode(BindField(root, names.pictureCode)),
      m_autoLogin(root.Find(names.autoLogin)),
      m_submit(root.Find(names.submit)),
      m_tab(tab),
      m_dropList(root.Find(names.dropList)),
      m_verifyRow(root.Find(names.verifyRow)),
      m_picture(root.Find(names.picture),
                tab == LoginTab::Account ? api::RequestAccountPictureCode : api::RequestPhonePictureCode) {
    m_submit->OnClick([this] { m_listener.OnSubmit(); });
    for (ui::CEditUI* edit : {m_account, m_secret, m_pictureCode})
        edit->On(ui::NotifyType::Return, [this] { m_listener.OnSubmit(); });
    m_dropList->On(ui::NotifyType::SelectChanged, [this] {
        if (m_dropList->IsSelected())
            ShowAccountDropList();
    });
}

const std::vector<LocalUserInfo>& LoginTabView::SavedList() const {
    return CDataManager::instance().Accounts().GetSwitchAccountList(m_tab);
}

void LoginTabView::FillNewest() {
    const std::vector<LocalUserInfo>& saved = SavedList();
    m_dropList->SetVisible(m_role == LoginRole::Page && std::ranges::any_of(saved, CWinListExUI::IsListed));
    if (!saved.empty() && CWinListExUI::IsListed(saved.front()))
        return FillSavedAccount(saved.front());
    SetAccount({});
    ClearField(m_secret);
    if (!saved.empty())
        m_autoLogin->SetSelected(saved.front().AutoLogin);
}

void LoginTabView::FillSavedAccount(const LocalUserInfo& saved) {
    SetAccount(saved.Account);
    m_autoLogin->SetSelected(saved.AutoLogin);
}

void LoginTabView::ShowVerifyRow(bool show) {
    if (show == IsVerifyRowShown())
        return;
    m_verifyRow->SetVisible(show);
    m_listener.OnFormResized();
}

void LoginTabView::AskForPictureCode(const std::string& tip) {
    ShowVerifyRow(true);
    RenewShownPicture();
    RefuseField(m_pictureCode, tip);
}

void LoginTabView::RenewShownPicture() {
    if (!IsVerifyRowShown())
        return;
    m_pictureCode->SetText({});
    m_picture.Refresh();
}

void LoginTabView::RefuseSecret(const std::string& tip) const {
    RefuseField(m_secret, tip);
}

bool LoginTabView::CheckPictureCode() const {
    return !IsVerifyRowShown() || CheckFields({{m_pictureCode, "请输入图形验证码"}});
}

std::string LoginTabView::PictureCode() const {
    return IsVerifyRowShown() ? m_pictureCode->GetText() : std::string();
}

void LoginTabView::ShowAccountDropList() {
    widgets::ShowModeless<CWinListExUI>(
        m_account->GetPaintWindow(), m_account->GetScreenPos(), SavedList(),
        m_lifetime.Token().Guard([this](CWinListExUI::Choice choice) { OnDropListClosed(choice); }));
}

void LoginTabView::OnDropListClosed(CWinListExUI::Choice choice) {
    POINT pointer{};
    GetCursorPos(&pointer);
    // A press on the arrow has closed the list, and that click is about to clear the arrow itself.
    if (!ui::Contains(m_dropList->GetScreenPos(), pointer))
        m_dropList->SetSelected(false);

    using enum CWinListExUI::Choice::Action;
    if (choice.action == Pick && choice.index < SavedList().size()) {
        FillSavedAccount(SavedList()[choice.index]);
    } else if (choice.action == Delete) {
        CDataManager::instance().Accounts().RemoveSavedAccount(m_tab, choice.index);
        FillNewest();
    }
}

AccountTab::AccountTab(ui::CControlUI& root, LoginRole role, Listener& listener)
    : LoginTabView(root, LoginTab::Account,
                   {.account = "edit_account",
                    .dropList = "opt_comb_account",
                    .secret = "edit_pwd",
                    .verifyRow = "hlay_verify",
                    .pictureCode = "edit_verify",
                    .picture = "btn_verify_code",
                    .autoLogin = "opt_auto_login",
                    .submit = "btn_login"},
                   role, listener),
      m_savePassword(root.Find("opt_save_pwd")) {
    m_account->SetFilter(IsAccountText);
    m_account->On(ui::NotifyType::TextChanged, [this] { ForgetPassword(); });
    m_secret->On(ui::NotifyType::TextChanged, [this] { m_savedDigest.clear(); });

    m_savePassword->SetSelected(true);
    m_autoLogin->On(ui::NotifyType::SelectChanged, [this] {
        if (m_autoLogin->IsSelected())
            m_savePassword->SetSelected(true);
    });
    m_savePassword->On(ui::NotifyType::SelectChanged, [this] {
        if (!m_savePassword->IsSelected())
            m_autoLogin->SetSelected(false);
    });
    for (ui::CControlUI* option : {m_savePassword, m_autoLogin})
        option->SetVisible(role == LoginRole::Page);
}

std::optional<LoginParams> AccountTab::ReadLogin() {
    const bool onPage = m_role == LoginRole::Page;
    if (!CheckFields({{m_account, "请输入账号"}, {m_secret, "密码不能为空"}}))
        return std::nullopt;
    if (!onPage && m_savedDigest.empty() && !CheckFields({{m_secret, kPasswordRuleTip, IsValidPassword}}))
        return std::nullopt;
    if (!CheckPictureCode())
        return std::nullopt;
    return LoginParams{Account(), PasswordProof{m_secret->GetText(), m_savedDigest, {.pictureCode = PictureCode()}},
                       onPage ? SaveChoices{m_savePassword->IsSelected(), WantsAutoLogin()}
                              : SaveChoices{.savePassword = true}};
}

void AccountTab::SetAccount(const std::string& account) {
    if (account != Account())
        ForgetPassword();
    LoginTabView::SetAccount(account);
}

void AccountTab::Fill(const Credentials& credentials) {
    SetAccount(credentials.account);
    m_savedDigest.clear();
    m_secret->SetText(credentials.password);
    m_savePassword->SetSelected(true);
}

void AccountTab::FillSavedAccount(const LocalUserInfo& saved) {
    LoginTabView::FillSavedAccount(saved);
    m_savePassword->SetSelected(saved.SavePassword);
    m_savedDigest = saved.SavePassword ? saved.Password : std::string();
    m_secret->SetText(m_savedDigest.empty() ? "" : kSavedPasswordPlaceholder);
}

void AccountTab::ForgetPassword() {
    m_savedDigest.clear();
    ClearField(m_secret);
    ShowVerifyRow(false);
}

PhoneTab::PhoneTab(ui::CControlUI& root, LoginRole role, Listener& listener)
    : LoginTabView(root, LoginTab::Phone,
                   {.account = "edit_phone",
                    .dropList = "opt_comb_phone",
                    .secret = "edit_sms_code",
                    .verifyRow = "hlay_verify_phone",
                    .pictureCode = "edit_sms_img_code",
                    .picture = "btn_get_sms_img_code",
                    .autoLogin = "opt_auto_login_phone",
                    .submit = "btn_login_by_phone"},
                   role, listener),
      m_sms(root.Find("btn_get_sms"), "PHONE_SMS_REGISTER_LOGIN") {
    root.Find("btn_get_sms")->OnClick([this] { RequestSmsCode(); });
}

std::optional<LoginParams> PhoneTab::ReadLogin() {
    if (!CheckPhone() || !CheckFields({{m_secret, "请输入短信验证码"}}))
        return std::nullopt;
    // The token is kept for the automatic login alone.
    return LoginParams{Account(), SmsProof{m_secret->GetText(), PictureCode()},
                       SaveChoices{WantsAutoLogin(), WantsAutoLogin()}};
}

bool PhoneTab::CheckPhone() const {
    if (!CheckFields({{m_account, "请输入手机号"}}))
        return false;
    if (Account().size() == kPhoneLength)
        return true;
    MarkField(m_account);
    ShowMsgBox(m_account->GetPaintWindow(), "用户不存在");
    return false;
}

void PhoneTab::RequestSmsCode() {
    if (CheckPhone() && CheckPictureCode())
        m_sms.Send(Account(), PictureCode(), [this](const Reply<>& reply) { OnSmsReply(reply); });
}

void PhoneTab::OnSmsReply(const Reply<>& reply) {
    if (reply.Ok())
        return ShowTipEx(m_secret, kSmsSentText);
    if (reply.IsForPage())
        return;
    if (reply.code == kSmsNeedsPictureCode)
        return AskForPictureCode(reply.message);

    RenewShownPicture();
    MarkField(m_account, Mentions(reply.message, "手机号"));
    MarkField(m_pictureCode, Mentions(reply.message, "图形验证码不正确"));
    ShowTipEx(m_account, reply.message);
}
