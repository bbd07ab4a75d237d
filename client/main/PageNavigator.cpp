#include "main/PageNavigator.h"

#include "base/Log.h"
#include "service/CommonDataHelper.h"
#include "service/DataManager.h"
#include "shell/MsgBoxes.h"

namespace {

struct PageRow {
    MainPage page;
    const char* option;
    const char* title;
    // Null for a page that borrows another's option.
    const char* clickEvent;
};

// In the order of MainPage.
constexpr PageRow kPages[] = {
    {MainPage::Pads, "opt_pad", "我的云手机", "sidebar_padlist_click"},
    {MainPage::Speed, "opt_speed", "应用加速", "sidebar_speed_click"},
    {MainPage::Buy, "opt_buy", "购买云手机", "sidebar_buybtn_click"},
    {MainPage::Activation, "opt_buy", "激活码", nullptr},
    {MainPage::CloudDisk, "opt_disk", "云盘", "sidebar_cloud_click"},
    {MainPage::GameCenter, "opt_game_center", "游戏中心", "sidebar_emulator_click"},
};

const PageRow& RowOf(MainPage page) {
    return kPages[static_cast<size_t>(page)];
}

void SetMainPopFlag(bool fromPopup) {
    CDataManager::instance().Data()->mainPopFlag = fromPopup;
}

} // namespace

PageNavigator::PageNavigator(MainParts& parts)
    : m_parts(parts),
      m_tabs(parts.window.Find<ui::CTabLayoutUI>("tab_main")),
      m_title(parts.window.Find("lab_page_title")) {
    for (const PageRow& row : kPages) {
        m_options.push_back(parts.window.Find(row.option));
        if (row.clickEvent)
            m_options.back()->OnClick([this, page = row.page] { OnOption(page); });
    }
}

void PageNavigator::OnOption(MainPage page) {
    if (page == Current())
        return;
    ReportEvent(RowOf(page).clickEvent);
    switch (page) {
    case MainPage::Speed:
        return ShowSpeedWebView();
    case MainPage::Buy:
        // Posted, since a guide may open over the page, and the click should end first.
        PostMessageW(m_parts.Hwnd(), WM_PC_SWITCH_PLATFORM, static_cast<WPARAM>(BuyPlatform::Android), 0);
        return;
    default:
        Select(page);
    }

    if (page == MainPage::CloudDisk && m_parts.cloudDisk)
        m_parts.cloudDisk->RefreshCloudDisk();
    if (page == MainPage::Pads && std::exchange(m_paySuccess, false))
        m_parts.RefreshPadList();
}

void PageNavigator::Select(MainPage page) {
    // A web view is a window of its own, which the tabs do not hide.
    if (m_parts.buy && page != MainPage::Buy)
        m_parts.buy->ShowCefWebView(false, {});
    if (m_parts.speed && page != MainPage::Speed)
        m_parts.speed->ShowCefWebView(false, {}, {});

    const bool changed = page != Current();
    OptionOf(page)->SetSelected(true);
    m_tabs->SelectItem(static_cast<int>(page));
    m_title->SetText(RowOf(page).title);
    if (changed && page == MainPage::Pads && m_parts.padCenter)
        m_parts.padCenter->ScheduleDraw();
    m_parts.popups->SetCurrentPage(page);
}

void PageNavigator::ReturnFromCashier() {
    m_paySuccess = false;
    Select(MainPage::Pads);
    m_parts.RefreshPadList();
}

bool PageNavigator::ShowWebPayUI(const std::string& query) {
    if (!m_parts.buy)
        return false;
    const std::string url = CommonDataHelper::GetCashierUrl();
    if (url.empty()) {
        TS_LOG_ERROR("error: the cashier has no address");
        OptionOf(Current())->SetSelected(true);
        return false;
    }
    Select(MainPage::Buy);
    m_parts.buy->ShowCefWebView(true, url + query);
    return true;
}

bool PageNavigator::JumpToBuyCenter(const std::string& query) {
    SetMainPopFlag(false);
    if (!ShowWebPayUI(query))
        return false;
    m_parts.popups->ReportBuyPageAbTest();
    return true;
}

void PageNavigator::OpenOffer(const CashierOffer& offer) {
    if (!ShowWebPayUI(offer.parameters))
        return;
    m_parts.buy->AddPendingJsCall("sendStrategysInfo", offer.strategyJson);
    m_parts.popups->ReportBuyPageAbTest();
}

void PageNavigator::OnOptionPlatForm(BuyPlatform platform) {
    if (!m_parts.buy)
        return;
    SendMessageW(m_parts.Hwnd(), WM_PC_ACTIVATION_BACK, 0, 0);
    if (platform == BuyPlatform::ActivationCode)
        return ShowActivationCodePage();

    SetMainPopFlag(platform == BuyPlatform::AndroidFromPopup);
    if (!ShowWebPayUI(cashier::PlatformQuery(platform)))
        return;
    if (m_parts.buy->NeedRefresh())
        m_parts.popups->ReportBuyPageAbTest();
    if (platform == BuyPlatform::Android || platform == BuyPlatform::AndroidFromPopup)
        OfferPayGuide({});
}

void PageNavigator::JumpToBuyPage() {
    if (!m_parts.buy)
        return;
    OnOption(MainPage::Buy);
}

void PageNavigator::RefreshCashier() const {
    if (m_parts.buy && Current() == MainPage::Buy)
        m_parts.buy->CallJsFunction("refreshCashierInfo", {});
}

bool PageNavigator::RenewSelectedDecives(const std::vector<PadInfo>& pads, const std::string& startTime) {
    if (!m_parts.buy)
        return false;
    const base::LifetimeToken open = m_parts.window.Token();
    if (std::ranges::any_of(pads, &PadInfo::IsGrantedToUser))
        ShowMsgBox(m_parts.Hwnd(), "被授权设备不能续费");
    if (!open.Alive() || !JumpToBuyCenter(cashier::RenewQuery(pads)))
        return false;
    OfferPayGuide(startTime);
    return true;
}

void PageNavigator::OfferPayGuide(const std::string& startTime) const {
    if (m_parts.features.showPayGuide)
        m_parts.features.showPayGuide(m_parts.Hwnd(), startTime);
}

void PageNavigator::ShowActivationCodePage() {
    if (!m_parts.activation)
        return;
    Select(MainPage::Activation);
    ui::CControlUI* android = m_parts.activation->TryFind("ac_systemtype_android");
    if (android && android->IsSelected())
        android->SendNotify(ui::NotifyType::SelectChanged, 1);
    else if (android)
        android->SetSelected(true);
}

void PageNavigator::ShowSpeedWebView(SpeedPageOptions options) {
    if (!m_parts.speed)
        return;
    const std::string url = CommonDataHelper::GetSpeedPageUrl();
    if (url.empty()) {
        TS_LOG_ERROR("error: the speed-up page has no address");
        return;
    }
    Select(MainPage::Speed);
    m_parts.speed->ShowCefWebView(true, options, url);
}

void PageNavigator::OfferSpeed(bool offered) {
    Offer(MainPage::Speed, offered && m_parts.speed);
    // With the badge that lies on it.
    OptionOf(MainPage::Speed)->GetParent()->SetVisible(offered && m_parts.speed);
}

void PageNavigator::OfferCloudDisk(bool offered) {
    Offer(MainPage::CloudDisk, offered && m_parts.cloudDisk);
}

void PageNavigator::Offer(MainPage page, bool offered) {
    OptionOf(page)->SetVisible(offered);
    if (!offered && Current() == page)
        ResetToPadPage();
}
