#include "account/login/LoginPanel.h"

#include "account/KefuCheck.h"
#include "account/binding/LoginBindPhoneUI.h"
#include "account/form/SiteLinks.h"
#include "account/login/EnvironmentSelector.h"
#include "account/login/LoginReports.h"
#include "account/login/NewDeviceVerifyUI.h"
#include "account/login/UpdatePrompt.h"
#include "account/pages/ForgetPasswordEx.h"
#include "account/pages/RegisterUI.h"
#include "base/MessagePayload.h"
#include "service/CommonDataHelper.h"
#include "service/DataManager.h"
#include "shell/MsgBoxes.h"
#include "shell/PageManage.h"

namespace {

constexpr int kWidth = 480;
constexpr int kPlainHeight = 640;
constexpr int kAgreementHeight = 72;
constexpr int kVerifyRowHeight = 48;
constexpr int kBannerHeight = 228;

// The pages of "tab_switch" and of "tab_main".
constexpr int kLoginItem = 0;
constexpr int kOtherItem = 1;

// The service's dashboards know the steps by these spellings.
struct MetricSteps {
    const char* maintenance;
    const char* getKey;
    const char* forcedUpdate;
    const char* versionCheck;
    const char* refused;
    const char* outside;
};

MetricSteps StepsOf(LoginRole role) {
    if (role == LoginRole::Page)
        return {"login", "getKey", "verison", "version", "verison", "login"};
    return {"switch_login", "swtich_getKey", "switch_verison", "switch_verison", "", "swtich_login"};
}

constexpr std::pair<const char*, LoginKind> kOutsideButtons[] = {
    {"btn_login_weixin", LoginKind::WeChat},
    {"btn_login_qq", LoginKind::QQ},
    {"btn_login_baidu", LoginKind::Baidu},
};

} // namespace

LoginPanel::LoginPanel(WindowBaseUI& window, Host& host, LoginRole role, IOutsideLogin* outside)
    : m_window(window),
      m_host(host),
      m_role(role),
      m_outside(outside),
      m_loginOrReset(window.Find<ui::CTabLayoutUI>("tab_switch")),
      m_loginOrRegister(window.Find<ui::CTabLayoutUI>("tab_main")),
      m_forms(window.Find<ui::CTabLayoutUI>("tab_login_type")),
      m_accountTab(*m_forms, role, *this),
      m_phoneTab(*m_forms, role, *this) {
    BindButtons();
    window.MoveWaiting({0, kBannerHeight, 0, 0});
    BindEnvironmentSelector(window.Find<ui::CComboUI>("combo_develop"), role);
}

LoginPanel::~LoginPanel() = default;

void LoginPanel::BindButtons() {
    m_window.Find("btn_kefu")->OnClick([this] { ContactCustomerService(); });
    m_window.Find("opt_login")->OnClick([this] { SelectTab(Tab()); });
    m_window.Find("opt_register")->OnClick([this] { ShowRegistration(); });
    m_window.Find("btn_forget_pwd")->OnClick([this] { ShowPasswordReset(); });
    m_window.Find("btn_sms_login")->OnClick([this] { SelectTab(LoginTab::Phone); });
    m_window.Find("btn_pwd_login")->OnClick([this] { SelectTab(LoginTab::Account); });
    site::LinkTo(m_window.Find("btn_website"), site::kHome);
    site::LinkTo(m_window.Find("btn_user_agreement"), site::kUserAgreement);
    site::LinkTo(m_window.Find("btn_private_agreement"), site::kPrivacyStatement);
    for (const auto& [name, kind] : kOutsideButtons) {
        ui::CControlUI* button = m_window.Find(name);
        button->SetEnabled(m_outside != nullptr);
        button->OnClick([this, provider = kind] { AuthoriseOutside(provider); });
    }
}

void LoginPanel::Open(LoginTab tab) {
    m_accountTab.FillNewest();
    m_phoneTab.FillNewest();
    SelectTab(m_accountTab.SavedList().empty() ? LoginTab::Phone : tab);
    ReportLoginWindowShown();
}

LoginTab LoginPanel::Tab() const {
    return static_cast<LoginTab>(m_forms->GetCurSel());
}

void LoginPanel::SelectTab(LoginTab tab) {
    m_forms->SelectItem(static_cast<int>(tab));
    m_window.Find("opt_login")->SetSelected(true);
    m_loginOrReset->SelectItem(kLoginItem);
    m_loginOrRegister->SelectItem(kLoginItem);
    FitLayout();
    Form().FocusSubmit();
}

LoginTabView& LoginPanel::Form() {
    if (Tab() == LoginTab::Account)
        return m_accountTab;
    return m_phoneTab;
}

void LoginPanel::AuthoriseOutside(LoginKind kind) {
    const bool offered = std::ranges::count(kOutsideButtons, kind, &std::pair<const char*, LoginKind>::second) > 0;
    if (m_outside && offered)
        m_outside->Authorise(m_window.GetHWND(), kind);
}

void LoginPanel::HandleMessage(UINT message, WPARAM wParam) {
    if (message == WM_SIZE && m_binding)
        ShowBindPhone();
    if (message >= WM_PC_THIRD_LOGIN_RESULT && message <= WM_PC_THIRD_LOGIN_CLOSED) {
        if (const auto answer = base::TakeOwned<OutsideAnswer>(wParam))
            OnOutsideAnswer(message, *answer);
        return;
    }
    if (message != WM_PC_FILL_ACCOUNT && message != WM_PC_REGISTER_DONE)
        return;
    if (const auto credentials = base::TakeOwned<Credentials>(wParam)) {
        m_accountTab.Fill(*credentials);
        SelectTab(LoginTab::Account);
    }
}

void LoginPanel::ReportMaintenance(const ServiceResult& reply) const {
    ReportLoginFailure(StepsOf(m_role).maintenance, reply);
}

void LoginPanel::FitLayout() {
    const bool showsForms = m_loginOrRegister->GetCurSel() == kLoginItem;
    const bool showsAgreement = showsForms && Tab() == LoginTab::Phone;
    m_window.Find("vlay_phone_login_agreement")->SetVisible(showsAgreement);
    if (IsIconic(m_window.GetHWND()))
        m_window.ShowWindow();

    const int wanted = kPlainHeight + (showsAgreement ? kAgreementHeight : 0) +
                       (showsForms && Form().IsVerifyRowShown() ? kVerifyRowHeight : 0);
    const RECT before = m_window.GetWindowRect();
    // On a low screen the forms scroll.
    m_window.ResizeClient({kWidth, std::min(wanted, m_window.DivScale(ui::Height(ui::WorkAreaAt(before))))});
    if (!ui::SameRect(before, m_window.GetWindowRect()))
        m_window.CenterWindow();
}

void LoginPanel::ShowRegistration() {
    if (!m_registration)
        m_registration = m_window.Find<ui::CContainerUI>("vlay_register")->Emplace<CRegisterUI>();
    m_loginOrRegister->SelectItem(kOtherItem);
    m_registration->ResetPage();
    FitLayout();
}

void LoginPanel::ShowPasswordReset() {
    if (!m_passwordReset) {
        m_passwordReset =
            m_window.Find<ui::CContainerUI>("vlay_forgetpwd")
                ->Emplace<CForgetPasswordEx>([this] { SelectTab(Tab()); }, [this] { ContactCustomerService(); });
    }
    m_loginOrReset->SelectItem(kOtherItem);
    m_passwordReset->ResetPage(true);
}

void LoginPanel::ContactCustomerService() {
    ui::CControlUI* button = m_window.Find("btn_kefu");
    if (!button->IsEnabled())
        return;
    button->SetEnabled(false);

    // The page's address names the phone number, by which the staff find a user who cannot log in.
    const auto saved = std::ranges::find(Form().SavedList(), Form().Account(), &LocalUserInfo::Account);
    if (m_role == LoginRole::Page && saved != Form().SavedList().end() && !saved->MobilePhone.empty())
        CDataManager::instance().UpdateUserInfo([&](UserInfo& user) { user.userMobilePhone = saved->MobilePhone; });

    CheckKefuOnline(m_window.GetHWND(), [button](bool online) {
        button->SetEnabled(true);
        if (online)
            base::OpenLink(CommonDataHelper::GetKefuUrl());
    });
}

bool LoginPanel::DoLogin() {
    std::optional<LoginParams> params = m_busy ? std::nullopt : Form().ReadLogin();
    return params && DoLogin(std::move(*params));
}

bool LoginPanel::DoLogin(LoginParams params) {
    if (m_busy)
        return false;
    SetBusy(true);
    m_flow.Start(std::move(params), [this](const LoginResult& result) { OnLoginResult(result); });
    return true;
}

void LoginPanel::OnOutsideAnswer(UINT message, const OutsideAnswer& answer) {
    const OutsideProvider* provider = FindProvider(answer.kind);
    if (!provider)
        return;
    if (message != WM_PC_THIRD_LOGIN_RESULT) {
        ShowMsgBox(BoxOwner(), message == WM_PC_THIRD_LOGIN_CLOSED ? provider->ClosedText() : answer.text);
        return;
    }
    // The token is kept for the automatic login alone. The switch dialog hides the account tab's box, which still holds
    // the newest account's choice.
    const bool autoLogin = Form().WantsAutoLogin() && (m_role == LoginRole::Page || Tab() == LoginTab::Phone);
    const SaveChoices choices{autoLogin, autoLogin};
    const auto result = ReadOutsideResult(*provider, answer.text);
    if (const auto* grant = std::get_if<OutsideGrant>(&result))
        DoLogin({{}, *grant, choices});
    else if (const auto* code = std::get_if<BaiduCode>(&result))
        DoLogin({{}, *code, choices});
    else
        ShowMsgBox(BoxOwner(), std::get<OutsideRefusal>(result).text);
}

void LoginPanel::OnLoginResult(const LoginResult& result) {
    m_lastKind = result.kind;
    m_host.OnLoginOutcome(result.outcome);
    if (result.outcome == LoginOutcome::LoggedIn)
        return CheckBindPhoneRemind();

    SetBusy(false);
    switch (result.outcome) {
    case LoginOutcome::LeftToPage:
        // The page gets the reply itself, and reports it then.
        if (m_role == LoginRole::Switch && result.reply.IsMaintenance())
            ReportMaintenance(result.reply);
        break;
    case LoginOutcome::KeyRefused:
        ReportLoginFailure(StepsOf(m_role).getKey, result.reply);
        [[fallthrough]];
    case LoginOutcome::KeyMissing:
        ShowMsgBox(BoxOwner(), DescribeKeyFailure(result.reply));
        break;
    case LoginOutcome::ForcedUpdate:
    case LoginOutcome::VersionCheck:
        OfferUpdate(result);
        break;
    default:
        ShowRefusal(result);
    }
}

void LoginPanel::ShowRefusal(const LoginResult& result) {
    const std::string& message = result.reply.message;
    // Nothing that the form holds has to do with it.
    if (const OutsideProvider* provider = FindProvider(result.kind)) {
        ReportLoginFailure(StepsOf(m_role).outside, result.reply);
        ShowMsgBox(BoxOwner(), message.empty() ? provider->BadResultText() : Exclaim(message));
        return;
    }
    if (result.outcome == LoginOutcome::NewDevice && !m_verification)
        return VerifyNewDevice();
    if (result.outcome == LoginOutcome::PictureCode) {
        if (m_verification)
            m_verification->Close();
        return Form().AskForPictureCode(message);
    }

    ReportLoginFailure(StepsOf(m_role).refused, result.reply);
    // Behind the verification window the form is out of reach, so it keeps its picture code and shows no tip.
    if (!m_verification)
        Form().RenewShownPicture();
    if (m_verification || message.empty())
        ShowMsgBox(BoxOwner(), message.empty() ? "登陆失败，请重试! " : Exclaim(message));
    else
        Form().RefuseSecret(Exclaim(message));
}

void LoginPanel::OfferUpdate(const LoginResult& result) {
    const bool forced = result.outcome == LoginOutcome::ForcedUpdate;
    const std::optional<UpdateOffer> offer = ReadUpdateOffer(result.outcome, result.reply.replyText);
    if (forced || !offer)
        ReportLoginFailure(forced ? StepsOf(m_role).forcedUpdate : StepsOf(m_role).versionCheck, result.reply);
    if (offer)
        return PromptForUpdate(BoxOwner(), result.outcome, *offer);
    if (!forced)
        return;

    const bool endsProgram = m_role == LoginRole::Page;
    ShowMsgBox(BoxOwner(), "Json结构错误，无法解析数据.");
    if (endsProgram)
        QuitProgram();
}

void LoginPanel::VerifyNewDevice() {
    CNewDeviceVerifyUI verification(m_window.GetHWND(), Form().Account(), [this](const std::string& code) {
        std::optional<LoginParams> params = Form().ReadLogin();
        if (auto* proof = params ? std::get_if<PasswordProof>(&params->proof) : nullptr)
            proof->codes.deviceCode = code;
        if (params)
            DoLogin(std::move(*params));
    });
    const base::LifetimeToken open = m_window.Token();
    m_verification = &verification;
    verification.DoModal();
    if (open.Alive())
        m_verification = nullptr;
}

void LoginPanel::CheckBindPhoneRemind() {
    if (m_verification)
        m_verification->Close(1);
    api::RequestBindPhoneRemind().Send(m_window.Token(), [this](const Reply<BindPhoneRemind>& reply) {
        SetBusy(false);
        if (reply.IsForPage() && m_role == LoginRole::Page)
            return;
        if (CDataManager::instance().GetUserInfo().needBindPhone)
            ShowBindPhone();
        else
            m_host.OnLoginComplete(false);
    });
}

void LoginPanel::ShowBindPhone() {
    if (!m_binding) {
        m_binding = std::make_unique<LoginBindPhoneUI>(m_window.GetHWND(), [this] { m_host.OnLoginComplete(true); });
        m_loginOrReset->SetVisible(false);
        m_binding->ShowWnd();
    }
    RECT area{};
    GetClientRect(m_window.GetHWND(), &area);
    area.top = m_window.Scale(kBannerHeight);
    MoveWindow(m_binding->GetHWND(), area.left, area.top, ui::Width(area), ui::Height(area), TRUE);
}

void LoginPanel::SetBusy(bool busy) {
    m_busy = busy;
    m_window.ShowWaiting(busy);
}

HWND LoginPanel::BoxOwner() const {
    return m_verification ? m_verification->GetHWND() : m_window.GetHWND();
}
