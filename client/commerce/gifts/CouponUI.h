// The gift pack's first page: the user's coupons as cards, in lists of unused, used and expired ones. UI thread.
#pragma once

#include "commerce/gifts/GiftListPage.h"

class CouponUI final : public GiftListPage {
public:
    // After every reply of this page, for the window's opening time.
    explicit CouponUI(std::function<void(const ServiceResult&)> onReply);

private:
    void AddCards(GiftList& list, const GiftPage& page) override;
    void OnFailed(const ServiceResult& reply) override;

    std::function<void(const ServiceResult&)> m_onReply;
};
