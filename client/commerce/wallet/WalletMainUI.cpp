/*
 * Puts the top-up page and the records page into one window and wires its buttons to them. ShowTab
 * changes only what is visible; the click handlers add the work, so each click on a tab starts its
 * page afresh. The tooltip window is made on first use and kept.
 */
#include "commerce/wallet/WalletMainUI.h"

#include "base/SysInfo.h"
#include "commerce/wallet/PayRecordUI.h"
#include "commerce/wallet/WalletBuyUI.h"
#include "commerce/wallet/WalletTooltipsUI.h"
#include "telemetry/Report.h"

namespace {

constexpr int kTopUpTab = 0;
constexpr int kRecordTab = 1;

} // namespace

WalletMainUI::WalletMainUI(HWND owner) : XBaseUI(owner, "Wallet/WalletMainUI.xml", "WalletMainUI") {
    SetWindowTitle("我的钱包");
}

WalletMainUI::~WalletMainUI() = default;

void WalletMainUI::InitWnd() {
    m_buy = AddChildControl<WalletBuyUI>("wallet_layout");
    m_buy->SetCloseCallback([this] { Close(0); });
    // The end of the opening is marked by the first balance reply, whether it succeeded or not.
    m_buy->SetShownCallback([this](const ServiceResult& reply) { MarkTaskEndTime(reply.Ok(), reply.message); });
    m_records = AddChildControl<PayRecordUI>("record_layout");

    Find("top_close_btn")->OnClick([this] { Close(0); });
    Find("instrduce_btn")->OnClick([this] { ShowTooltip(); });
    Find("refresh_btn")->OnClick([this] { m_records->LoadRecords(); });
    Find("wallet_opt")->OnClick([this] {
        ShowTab(kTopUpTab);
        // Even a click on the tab already showing drops the order under way.
        m_buy->ResetPage();
    });
    Find("record_opt")->OnClick([this] {
        ShowTab(kRecordTab);
        m_records->LoadRecords();
    });
    // With no threshold configured every account sees its records.
    Find("record_opt")->SetVisible(util::CSysInfo::instance().IsWalletLevelReached());
    // Needs no ResetPage, unlike the click: WalletBuyUI::InitPage does that itself.
    ShowTab(kTopUpTab);
    util::Report::instance().ReportStatInfo("mywalletpage_show");
}

void WalletMainUI::ShowTab(int tab) {
    Find<ui::CTabLayoutUI>("right_table_layout")->SelectItem(tab);
    Find<ui::COptionUI>("wallet_opt")->SetSelected(tab == kTopUpTab);
    Find<ui::COptionUI>("record_opt")->SetSelected(tab == kRecordTab);
    Find("refresh_top_layout")->SetVisible(tab == kRecordTab);
}

void WalletMainUI::ShowTooltip() {
    if (!m_tooltip)
        m_tooltip = std::make_unique<WalletTooltipsUI>(GetHWND());
    // Read at each showing, since the wallet may have been moved in between.
    RECT wallet{};
    ::GetWindowRect(GetHWND(), &wallet);
    m_tooltip->ShowBeside(wallet);
}
