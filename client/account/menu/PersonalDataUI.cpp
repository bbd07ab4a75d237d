#include "account/menu/PersonalDataUI.h"

#include "account/centre/PersonalCenter.h"
#include "account/menu/AccountMenuFeatures.h"
#include "account/menu/MenuHiding.h"
#include "account/menu/MenuLayout.h"
#include "base/SysInfo.h"
#include "service/DataManager.h"
#include "shell/WindowMessages.h"
#include "telemetry/Report.h"

namespace {

// Wide enough for a phone number beside the member level at every scale.
constexpr int kMenuWidth = 208;
constexpr char kDefaultHead[] = "Main/head.png";

} // namespace

CPersonalDataUI::CPersonalDataUI(HWND mainWindow)
    : LayoutWindow(mainWindow, "Main/personal_data_normal.xml", "PersonalDataUI", WS_POPUP, WS_EX_TOOLWINDOW),
      m_main(mainWindow) {}

void CPersonalDataUI::InitWnd() {
    const AccountMenuFeatures& features = AccountMenuFeatures::instance();
    Find("btn_pensonal_center")->OnClick([this] { Open([](HWND owner) { CPensonalCenter(owner).DoModal(); }); });
    Find("btn_exit_login")->OnClick([this] {
        Hide();
        PostMessageW(m_main, WM_PC_CONFIRM_LOGOUT, 0, 0);
    });
    BindRow("btn_open_wallet", features.wallet);
    BindRow("btn_renewal_manager", features.renewal);
    BindRow("btn_gift_pack", features.giftPack);
    BindRow("btn_rbc_record", features.redBeans);
    BindRow("lab_rbc_count", features.redBeans);
    BindRow("btn_buy_record", features.orders);
    BindRow("btn_activation_code", features.activation);
    BindRow("btn_grant_management", features.grants);
    BindRow("btn_switch_account", features.switchAccount);
    const std::pair<const char*, std::pair<bool, const char*>> levelRows[] = {
        {"btn_grade", {false, "menu_mylv"}}, {"btn_sign", {true, "signing"}}, {"btn_sign_2", {false, "signed"}}};
    for (const auto& [name, level] : levelRows) {
        ui::CControlUI* button = Find(name);
        button->SetEnabled(!!features.level);
        button->OnClick([this, row = level] { OpenLevel(row.first, row.second); });
    }
}

void CPersonalDataUI::BindRow(const char* name, const std::function<void(HWND owner)>& opener) {
    ui::CControlUI* row = Find(name);
    row->SetEnabled(!!opener);
    if (!opener)
        row->SetToolTip("即将推出");
    row->OnClick([this, &opener] { Open(opener); });
}

void CPersonalDataUI::ShowAt(POINT topLeft) {
    if (!CreateWnd())
        return;
    UpdateUserInfo();
    SetWindowPos(GetHWND(), HWND_TOP, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE);
    ShowWnd(true, true);
}

LRESULT CPersonalDataUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const MenuMessage kind = ClassifyMenuMessage(message, wParam);
    if (kind != MenuMessage::Other)
        Hide();
    if (kind == MenuMessage::HidesInstead)
        return 0;
    return LayoutWindow::HandleMessage(message, wParam, lParam);
}

void CPersonalDataUI::UpdateUserInfo() {
    CDataManager& store = CDataManager::instance();
    const UserInfo user = store.GetUserInfo();
    // Copies, since the store's lock must not be held while it is asked again.
    const UserAssets assets = store.Data()->assets;
    const int waiting = store.Data()->waitingRewardCount;
    const SigninInfo signin = store.Data()->signin;
    Find("label_account")->SetText(user.userMobilePhone);
    Find("label_userid")->SetText("ID: " + std::to_string(user.externalUserId));
    Find("btn_no_email")->SetVisible(user.userMobilePhone.empty());
    ui::CControlUI* head = Find("label_head_image");
    head->SetBkImage(kDefaultHead);
    head->SetAttribute("url", user.imageUrl);

    const bool wallet = util::CSysInfo::instance().IsWalletLevelReached() && !!AccountMenuFeatures::instance().wallet;
    Find("wallet_item_layout")->SetVisible(wallet);

    ui::CControlUI* badge = Find("lab_rbc_new");
    const std::string badgeText = BadgeText(waiting);
    badge->SetText(badgeText);
    badge->SetVisible(!badgeText.empty());

    ui::CControlUI* balance = Find("lab_rbc_count");
    balance->SetText(std::to_string(assets.rbcAmount));
    balance->SetToolTip(std::to_string(assets.rbcAmount));
    balance->SetVisible(assets.rbcAmount > 0);
    Find("lab_grade")->SetText("LV" + std::to_string(assets.scoreGrade));

    const bool signIn = signin.RunsDailySignin();
    const bool signedToday = store.IsSignedInToday();
    Find("hlay_sign")->SetVisible(signIn && !signedToday);
    Find("hlay_grade_disable")->SetVisible(signIn && signedToday);
    Find("lab_sign_day")->SetText(std::to_string(signin.signinTask.finishCount));

    const MenuRows rows{.wallet = wallet, .signIn = signIn};
    const int height = MenuHeight(rows);
    SetWindowPos(GetHWND(), HWND_NOTOPMOST, 0, 0, Scale(kMenuWidth), Scale(height), SWP_NOMOVE | SWP_NOACTIVATE);
}

void CPersonalDataUI::Open(const std::function<void(HWND owner)>& opener) {
    if (!opener || !IsWindow(m_main))
        return;
    Hide();
    opener(m_main);
}

void CPersonalDataUI::OpenLevel(bool signNow, const char* from) {
    const auto& level = AccountMenuFeatures::instance().level;
    if (!level || !IsWindow(m_main))
        return;
    util::Report::instance().ReportStatInfo("mylvpage_show", util::Report::MakeParam("from", from));
    Hide();
    level(m_main, signNow);
}
