#include "commerce/gifts/GitfPackListUI.h"

#include "commerce/gifts/ActivicationCodeUI.h"
#include "commerce/gifts/CouponUI.h"
#include "telemetry/Report.h"

GitfPackListUI::GitfPackListUI(HWND owner, std::function<void()> goActivate)
    : WindowBaseUI(owner, "User/GiftPackListUI.xml", "GitfPackListUI"), m_goActivate(std::move(goActivate)) {
    SetWindowTitle("我的礼包");
    util::Report::instance().ReportStatInfo("page_gift_coupon");
}

void GitfPackListUI::InitWnd() {
    m_tab = Find<ui::CTabLayoutUI>("table_gift");
    m_coupons = AddChildControl<CouponUI>("table_gift", [this](const ServiceResult& reply) {
        // The window's opening ends with the first page of coupons, whether it came or not.
        if (!std::exchange(m_shownMarked, true))
            MarkTaskEndTime(reply.Ok(), reply.message);
    });
    const HWND window = GetHWND();
    m_codes = AddChildControl<ActivicationCodeUI>("table_gift", GetParentWnd(), [this, window] {
        if (m_goActivate)
            m_goActivate();
        PostMessageW(window, WM_CLOSE, 0, 0);
    });
    Find("btn_close")->OnClick([this] {
        ShowWaiting(false);
        Close(0);
    });
    Find("opt_coupon")->OnClick([this] {
        ShowTab(Tab::Coupons);
        util::Report::instance().ReportStatInfo("page_gift_coupon");
    });
    Find("opt_activication_code")->OnClick([this] {
        ShowTab(Tab::Codes);
        util::Report::instance().ReportStatInfo("page_gift_activication_code");
    });
    m_tab->SelectItem(static_cast<int>(Tab::Coupons));
}

void GitfPackListUI::ShowTab(Tab tab) {
    m_tab->SelectItem(static_cast<int>(tab));
    if (tab == Tab::Coupons)
        m_coupons->RefreshPage();
    else
        m_codes->RefreshPage();
}

LRESULT GitfPackListUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSEWHEEL && m_tab) {
        if (m_tab->GetCurSel() == static_cast<int>(Tab::Coupons))
            m_coupons->OnListWheel();
        else if (m_tab->GetCurSel() == static_cast<int>(Tab::Codes))
            m_codes->OnListWheel();
    }
    return WindowBaseUI::HandleMessage(message, wParam, lParam);
}
