#include "commerce/gifts/CouponUI.h"

#include "base/Time.h"
#include "commerce/gifts/GiftLooks.h"

namespace {

struct CardLook {
    const char* image;
    ui::Color colour;
};

// By tab index.
constexpr CardLook kCards[] = {
    {"User/coupon_unused.png", 0xFFFF6600},
    {"User/coupon_used.png", 0xFF8F9195},
    {"User/coupon_expired.png", 0xFF8F9195},
};

constexpr const char* kColouredLabels[] = {"lab_money",       "lab_money_str", "lab_money_desc", "lab_tip_type",
                                           "lab_conpon_type", "lab_time_tip",  "lab_time"};

void SetWithTip(ui::CControlUI& card, const char* name, const std::string& text) {
    if (ui::CControlUI* label = card.TryFind(name)) {
        label->SetText(text);
        label->SetToolTip(text);
    }
}

} // namespace

CouponUI::CouponUI(std::function<void(const ServiceResult&)> onReply)
    : GiftListPage({"User/CouponUI.xml",
                    "tab_coupon",
                    {"coupon_unused_layout", "coupon_used_layout", "coupon_expired_layout"},
                    {"opt_coupon_unused", "opt_coupon_used", "opt_coupon_expired"}},
                   GiftKind::Coupons),
      m_onReply(std::move(onReply)) {}

void CouponUI::AddCards(GiftList& list, const GiftPage& page) {
    std::vector<GiftCoupInfo> coupons = page.coupons;
    gifts::SortCoupons(coupons, list.state);
    const CardLook& look = kCards[static_cast<size_t>(list.tabIndex)];
    for (const GiftCoupInfo& coupon : coupons) {
        ui::CControlUI* card = list.list->AddLayout("User/CouponItem.xml");
        card->Find("layout")->SetBkImage(look.image);
        const gifts::CouponMoney money = gifts::SplitCouponMoney(coupon.couponMoney);
        card->Find("lab_money")->SetText(money.amount);
        card->Find("lab_money_str")->SetText(money.unit);
        SetWithTip(*card, "lab_money_desc", coupon.couponName);
        SetWithTip(*card, "lab_conpon_type", coupon.couponCondition);
        SetWithTip(*card, "lab_time", util::time::FormatTime(coupon.endTime, "%Y-%m-%d %H:%M:%S"));
        for (const char* name : kColouredLabels) {
            if (ui::CControlUI* label = card->TryFind(name))
                label->SetTextColor(look.colour);
        }
    }
    // From all the cards of the list, not this page's alone.
    const std::optional<int> height = gifts::CouponListHeight(list.list->GetCount());
    list.list->SetFixedHeight(height.value_or(ui::kFlexible));
    if (m_onReply)
        m_onReply(ServiceResult{});
}

void CouponUI::OnFailed(const ServiceResult& reply) {
    if (m_onReply)
        m_onReply(reply);
}
