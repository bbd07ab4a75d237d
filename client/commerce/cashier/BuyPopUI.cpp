#include "commerce/cashier/BuyPopUI.h"

#include "base/Text.h"
#include "base/Time.h"
#include "commerce/cashier/ShopRules.h"
#include "commerce/orders/OrderLooks.h"
#include "shell/TimedNote.h"
#include "shell/Tips.h"
#include "telemetry/Report.h"

namespace {

constexpr UINT_PTR kCountdownTimer = 31027;
constexpr UINT_PTR kBroadcastTimer = 31025;
constexpr UINT_PTR kTickerTimer = 31026;
constexpr UINT kCountdownMs = 1000;
constexpr UINT kBroadcastMs = 60000;
constexpr UINT kTickerMs = 3000;

constexpr size_t kRowsWithoutScrolling = 3;
constexpr int kCouponRowHeight = 80;
constexpr int kCouponRowGap = 8;

constexpr TimedNote::Look kNoRenewableNote{"BuyPopUI/BuyPopTipUI.xml", "BuyPopTipUI", 60};

void Report(const char* event, const Json::Value& params) {
    util::Report::instance().ReportStatInfo(event, base::WriteJson(params));
}

} // namespace

BuyPopUI::BuyPopUI(HWND owner, const BuyBoxActivityData& activity, OpenCashier openCashier)
    : XBaseUI(owner, "BuyPopUI/BuyPopUI.xml", "BuyPopUI"),
      m_activity(activity),
      m_openCashier(std::move(openCashier)) {}

void BuyPopUI::InitWnd() {
    Find("close_btn")->OnClick([this] {
        Report("unpackgiftboxdialog_close_click", base::JsonObject({{"giftbox", m_activity.strategyJson}}));
        Close(0);
    });
    Find("buy_btn")->OnClick([this] { OnCouponClicked(0); });
    FillCoupons();
    RequestBroadcasts();
    ShowCountdown();
    ::SetTimer(GetHWND(), kCountdownTimer, kCountdownMs, nullptr);
    ::SetTimer(GetHWND(), kBroadcastTimer, kBroadcastMs, nullptr);
    ReportOpening();
}

void BuyPopUI::FillCoupons() {
    const std::vector<GiftBoxCoupon>& coupons = m_activity.coupons;
    Find("bottom_buy_layout")->SetVisible(coupons.size() == 1);
    Find("top_content_label")->SetText(m_activity.openedTreasureTitle);
    m_secondsLeft = shop::LatestCouponEnd(coupons, CommonUtil::GetTimeStampMs());

    auto* list = Find<ui::CContainerUI>("list");
    for (size_t i = 0; i < coupons.size(); ++i) {
        const GiftBoxCoupon& coupon = coupons[i];
        ui::CControlUI* row = list->AddLayout("BuyPopUI/BuyPopItem.xml");
        row->Find("privace_label")->SetText(orders::Money(coupon.mosFavorableMoney));
        row->Find("content_label")->SetText(coupon.couponName);
        row->Find("tip_price_label")->SetText(coupon.supportGoods.size() < 2 ? "立减" : "最高立减");
        ui::CControlUI* use = row->Find("use_btn");
        use->SetVisible(coupons.size() > 1);
        use->OnClick([this, i] { OnCouponClicked(i); });
    }
    list->EnableScrollBar(coupons.size() > kRowsWithoutScrolling);
    // The window takes the height of the rows it shows without scrolling.
    const auto rows = static_cast<int>(std::min(coupons.size(), kRowsWithoutScrolling));
    list->SetFixedHeight(std::max(rows * (kCouponRowHeight + kCouponRowGap) - kCouponRowGap, 0));
    FitHeightToContent();
}

void BuyPopUI::ReportOpening() const {
    Json::Value shown(Json::objectValue);
    shown["giftbox"] = base::ParseJson(m_activity.strategyJson).value_or(Json::objectValue);
    shown["couponList"] = base::ParseJson(m_activity.couponListJson).value_or(Json::arrayValue);
    Report("unpackgiftboxdialog_show", shown);
    Report("giftboxact_report", base::JsonObject({{"giftbox", m_activity.strategyJson}}));
    api::RequestPopRecord(m_activity.activityId).Send();
}

void BuyPopUI::ShowCountdown() const {
    const auto [hours, minutes, seconds] = shop::CountdownParts(m_secondsLeft);
    Find("hour_time_label")->SetText(base::Format("%02d", hours));
    Find("minute_time_label")->SetText(base::Format("%02d", minutes));
    Find("second_time_label")->SetText(base::Format("%02d", seconds));
}

LRESULT BuyPopUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == kCountdownTimer) {
        // At the end the coupons stay usable, and the window open.
        if (m_secondsLeft > 0)
            --m_secondsLeft;
        if (m_secondsLeft <= 0)
            ::KillTimer(GetHWND(), kCountdownTimer);
        ShowCountdown();
        return 0;
    }
    if (message == WM_TIMER && wParam == kBroadcastTimer) {
        RequestBroadcasts();
        return 0;
    }
    if (message == WM_TIMER && wParam == kTickerTimer) {
        NextBroadcast();
        return 0;
    }
    return XBaseUI::HandleMessage(message, wParam, lParam);
}

void BuyPopUI::OnFinalMessage(HWND window) {
    for (const UINT_PTR timer : {kCountdownTimer, kBroadcastTimer, kTickerTimer})
        ::KillTimer(window, timer);
    XBaseUI::OnFinalMessage(window);
}

void BuyPopUI::RequestBroadcasts() {
    api::RequestTreasureAwardBroadcast().Send(Token(), [this](const Reply<std::vector<std::string>>& reply) {
        if (!reply.Ok())
            return ShowFailure(reply);
        const bool first = m_broadcasts.empty();
        std::ranges::copy_if(reply.value, std::back_inserter(m_broadcasts), [](auto& text) { return !text.empty(); });
        if (first && !m_broadcasts.empty()) {
            NextBroadcast();
            ::SetTimer(GetHWND(), kTickerTimer, kTickerMs, nullptr);
        }
    });
}

void BuyPopUI::NextBroadcast() {
    if (m_broadcasts.empty())
        return;
    Find("borad_cast_top_label")->SetText(m_broadcasts[m_nextBroadcast++ % m_broadcasts.size()]);
}

void BuyPopUI::OnCouponClicked(size_t index) {
    if (index >= m_activity.coupons.size() || m_activity.coupons[index].supportGoods.empty())
        return;
    const GiftBoxCoupon& coupon = m_activity.coupons[index];
    if (coupon.usageScene != GiftBoxCoupon::kRenewScene)
        return UseCoupon("new", index);
    api::RequestFindSimplePadList(coupon.supportGoods.front())
        .Send(Token(), [this, index](const Reply<std::vector<SimplePadInfo>>& reply) {
            if (!reply.Ok())
                return ShowFailure(reply);
            if (!reply.value.empty())
                return UseCoupon("renew", index);
            TimedNote(GetHWND(), kNoRenewableNote).DoModal();
        });
}

void BuyPopUI::UseCoupon(const char* action, size_t index) {
    const GiftBoxCoupon& coupon = m_activity.coupons[index];
    Report("unpackgiftboxdialog_usebtn_click",
           base::JsonObject(
               {{"couponId", coupon.couponId}, {"off", coupon.couponName}, {"giftbox", m_activity.strategyJson}}));
    m_openCashier(shop::CouponQuery(action, coupon), m_activity.strategyJson);
    m_buyClicked = true;
    Close(0);
}

void BuyPopUI::ShowFailure(const ServiceResult& reply) const {
    if (!reply.IsForPage())
        ShowTip(GetParentWnd(), reply.message, 1);
}
