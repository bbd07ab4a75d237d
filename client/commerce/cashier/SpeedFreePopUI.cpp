#include "commerce/cashier/SpeedFreePopUI.h"

#include "commerce/cashier/ShopRules.h"
#include "service/CommonDataHelper.h"
#include "telemetry/Report.h"

SpeedFreePopUI::SpeedFreePopUI(HWND owner, int minutes)
    : WindowBaseUI(owner, "SpeedUI/SpeedFreePopUI.xml", "SpeedFreePopUI"), m_minutes(minutes) {}

void SpeedFreePopUI::InitWnd() {
    util::Report::instance().ReportStatInfo("freespdialog_show");
    Find("title_name_label")->SetText(shop::FreeSpeedText(m_minutes));
    Find("close_btn")->OnClick([this] { Close(0); });
    Find("get_btn")->OnClick([this] {
        util::Report::instance().ReportStatInfo("freespdialog_yes_click");
        PostMessageW(GetParentWnd(), WM_PC_SHOW_SPEED_PAGE, 1, 0);
        Close(0);
    });
    CommonDataHelper::SetSpeedPackageTime();
}
