/*
 * Shows the device's name and the discount at stake, and turns the two buttons into a yes or no
 * that the caller reads after DoModal.
 */
#include "commerce/renewal/RenewalPayCancelUI.h"

#include "base/Text.h"
#include "telemetry/Report.h"

RenewalPayCancelUI::RenewalPayCancelUI(HWND owner, std::string padName, std::string discount)
    : XBaseUI(owner, "Renewal/AutoRenewalCancelUI.xml", "RenewalPayUI"),
      m_padName(std::move(padName)),
      m_discount(std::move(discount)) {
    SetWindowTitle("取消自动续费");
}

void RenewalPayCancelUI::InitWnd() {
    Find("name_label")->SetText(base::Format("真的要取消《 %s 》的自动续费吗？", m_padName.c_str()));
    Find("tip_price_label")->SetText(base::Format("已享优惠 ¥%s，自动续费省更多", m_discount.c_str()));
    util::Report::instance().ReportStatInfo("renewcanceldailog_show");
    Find("check_renewal_btn")->OnClick([this] {
        util::Report::instance().ReportStatInfo("renewcanceldailog_close_click");
        Close(0);
    });
    // Both buttons close with 0, so the close code tells nothing: the answer is m_confirmed, which
    // stays false when the window is closed in another way.
    Find("cancel_renewal_btn")->OnClick([this] {
        util::Report::instance().ReportStatInfo("renewcanceldailog_confirm_click");
        m_confirmed = true;
        Close(0);
    });
}
