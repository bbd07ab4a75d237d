#include "account/switching/SwitchAccountUI.h"

#include "account/form/AccountRows.h"
#include "account/switching/SwithLoginUI.h"
#include "controls/UrlExUI.h"
#include "service/DataManager.h"
#include "service/api/User.h"
#include "shell/MsgBoxes.h"
#include "shell/Tips.h"
#include "telemetry/MainReport.h"
#include "telemetry/Report.h"

namespace {

constexpr size_t kMostAccounts = 10;
// With fewer rows than that, the window shrinks to fit them.
constexpr int kRowsOfFullHeight = 5;
constexpr int kRowPitch = 64;
constexpr int kHeightWithoutRows = 210;

constexpr char kSwitchedEvent[] = "accountmgmtpage_actlist_click";

SavedAccounts& Accounts() {
    return CDataManager::instance().Accounts();
}

const char* ProviderName(LoginKind kind) {
    constexpr std::array kNames{"", "微信", "QQ", "微博", "百度"};
    const auto index = static_cast<size_t>(kind);
    return index < kNames.size() ? kNames[index] : "";
}

bool IsListed(const AccountSession& entry) {
    return entry.userId != 0 && (entry.externalUserId != 0 || !entry.nickName.empty());
}

bool CanLogInAlone(const AccountSession& entry) {
    return !entry.pwd.empty() && (!entry.strUserAccount.empty() || entry.loginType != LoginWay::Account) &&
           !Accounts().IsAutoLoginExpired(entry.userId);
}

LoginParams StoredLoginOf(const AccountSession& entry) {
    if (entry.loginType == LoginWay::Account)
        return {entry.strUserAccount, PasswordProof{.savedDigest = entry.pwd}};
    const LoginKind kind = entry.loginType == LoginWay::Phone ? LoginKind::Own : entry.thirdType;
    return {entry.strUserAccount, TokenProof{std::to_string(entry.userId), entry.pwd, kind}};
}

} // namespace

SwitchAccountUI::SwitchAccountUI(HWND owner, ISwitchHost& host, IOutsideLogin* outside)
    : XBaseUI(owner, "SwitchAccount/SwitchAcountUI.xml", "SwitchAccountUI"), m_host(host), m_outside(outside) {
    MarkStartTime();
}

void SwitchAccountUI::InitWnd() {
    m_list = Find<ui::CContainerUI>("vlay_acount");
    m_submit = Find("btn_login");
    m_submit->OnClick([this] { LoginSelected(); });
    SetAnswers({{"btn_cancer", IDCANCEL}});
    m_submit->SetFocus();
    LoadAccounts();
    util::Report::instance().ReportStatInfo("accountmgmtpage_show");
    MarkTaskEndTime(true);
}

void SwitchAccountUI::OnFinalMessage(HWND /*window*/) {
    // A reply that is still on its way must not change the user any more.
    m_flow.Cancel();
    if (m_stage == Stage::Switched)
        m_host.ReloadForNewAccount();
    else
        Resume();
}

void SwitchAccountUI::LoadAccounts() {
    Accounts().InitSwitchAccount();
    Accounts().AddLoginAccount(CDataManager::instance().GetUserInfo());
    m_rows.clear();
    m_list->RemoveAll();
    const std::vector<AccountSession>& entries = Accounts().GetLoginAccounts();
    for (auto entry = entries.rbegin(); entry != entries.rend() && m_rows.size() < kMostAccounts; ++entry) {
        if (IsListed(*entry))
            AddRow(*entry);
    }
    m_list->AddLayout("SwitchAccount/AddItem.xml")->OnClick([this] { AddAccount(); });
    AdjustHeight();
}

void SwitchAccountUI::AddRow(const AccountSession& entry) {
    auto* row = m_list->Add(ui::CDialogBuilder::Create<CSwitchContainerExUI>("SwitchAccount/AccountItem.xml"));
    row->Find("lab_name")->SetText(entry.nickName);
    row->Find("lab_id")->SetText("ID: " + std::to_string(entry.externalUserId));
    row->Find<CUrlLabelUI>("lab_header")->SetUrl(entry.imageUrl);
    ui::CControlUI* badge = row->Find("lab_type");
    badge->SetText(ProviderName(entry.thirdType));
    badge->SetVisible(entry.loginType == LoginWay::Outside);
    row->Find("btn_del")->OnClick([this, userId = entry.userId] { DeleteAccount(userId); });

    const bool isCurrent = m_rows.empty();
    row->SetFlag(!isCurrent);
    row->Find("lab_current")->SetVisible(isCurrent);
    m_rows.push_back({entry, row->Find("opt_sel")});
    m_rows.back().option->SetSelected(isCurrent);
}

void SwitchAccountUI::AdjustHeight() {
    if (const int rows = m_list->GetCount(); rows < kRowsOfFullHeight)
        ResizeClient({GetAttributes().size.cx, rows * kRowPitch + kHeightWithoutRows});
}

void SwitchAccountUI::DeleteAccount(int64_t userId) {
    if (!Confirm("是否确认删除此账号？"))
        return;
    Accounts().RemoveSwitchAccount(userId);
    LoadAccounts();
    ShowTip(GetHWND(), "删除成功");
}

void SwitchAccountUI::AddAccount() {
    if (StopPlaying())
        ReloginAccount(nullptr);
}

void SwitchAccountUI::LoginSelected() {
    const auto row = std::ranges::find_if(m_rows, [](const Row& candidate) { return candidate.option->IsSelected(); });
    if (row == m_rows.end())
        return;
    if (row == m_rows.begin()) {
        ShowMsgBox(GetHWND(), "当前已是该账号");
        return;
    }
    const AccountSession entry = row->entry;
    if (!StopPlaying())
        return;
    if (CanLogInAlone(entry))
        SwitchDirectly(entry);
    else if (Confirm("此账号登录信息已失效，是否需要重新登录？"))
        ReloginAccount(&entry);
}

void SwitchAccountUI::SwitchDirectly(const AccountSession& entry) {
    if (!Prepare())
        return;
    SetBusy(true);
    m_flow.Start(StoredLoginOf(entry), [this, entry](const LoginResult& result) { OnSwitchResult(entry, result); });
}

void SwitchAccountUI::OnSwitchResult(const AccountSession& entry, const LoginResult& result) {
    if (result.outcome == LoginOutcome::LoggedIn) {
        util::Report::instance().ReportStatInfo(kSwitchedEvent);
        return FinishSwitch();
    }
    SetBusy(false);
    Resume();
    if (result.outcome == LoginOutcome::LeftToPage)
        return;

    const ServiceResult& reply = result.reply;
    if (result.outcome == LoginOutcome::KeyRefused)
        MainReport::instance().PushMetric("Zod_Login", "switch_getKey", reply.code, reply.message);
    const bool keyFailed = result.outcome == LoginOutcome::KeyRefused || result.outcome == LoginOutcome::KeyMissing;
    ShowMsgBox(GetHWND(), keyFailed ? DescribeKeyFailure(reply) : reply.message);
    if (GetHWND())
        ReloginAccount(&entry);
}

void SwitchAccountUI::ReloginAccount(const AccountSession* entry) {
    if (!Prepare())
        return;
    SwithLoginUI login(GetHWND(), m_outside);
    if (entry)
        login.PrefillAccount(*entry);
    login.DoModal();
    if (!login.IsLoginSucceeded())
        return Resume();
    if (entry)
        util::Report::instance().ReportStatInfo(kSwitchedEvent);
    FinishSwitch();
}

void SwitchAccountUI::FinishSwitch() {
    m_stage = Stage::Switched;
    SetBusy(true);
    api::RequestFindUser().Send(Token(), [this](const Reply<UserProfile>&) { Close(); });
}

bool SwitchAccountUI::StopPlaying() {
    if (!m_host.ClosePlayWindows(GetHWND()))
        return false;
    if (!m_host.IsMacroRunning())
        return true;
    ShowMsgBox(GetHWND(), "宏命令正在进行时，请关闭宏命令再进行操作");
    return false;
}

bool SwitchAccountUI::Prepare() {
    if (m_stage != Stage::Idle || !m_host.PrepareSwitchAccount(GetHWND()))
        return false;
    m_stage = Stage::Prepared;
    return true;
}

void SwitchAccountUI::Resume() {
    if (std::exchange(m_stage, Stage::Idle) == Stage::Prepared)
        m_host.ResumeAccount();
}

void SwitchAccountUI::SetBusy(bool busy) {
    m_submit->SetEnabled(!busy);
    ShowWaiting(busy);
}

bool SwitchAccountUI::Confirm(const char* question) const {
    return ShowMsgBox(GetHWND(), {.text = question, .title = "提示", .type = MsgBoxType::Confirm});
}
