#include "transfer/disk/page/CloudDiskAlertUI.h"

#include "telemetry/Report.h"

CloudDiskAlertUI::CloudDiskAlertUI(HWND owner, int page)
    : WindowBaseUI(owner, "Upload/CloudDiskDeleteAlterUI.xml", "CloudDiskAlertUI"), m_page(page) {}

void CloudDiskAlertUI::InitWnd() {
    util::Report::instance().ReportStatInfo("filermdialog_show");
    auto* pages = Find<ui::CTabLayoutUI>("type_layout");
    if (m_page >= 0 && m_page < pages->GetCount())
        pages->SelectItem(m_page);
    const bool downloading = pages->GetCurSel() == kDeleteDownloading;
    SetAnswers({{downloading ? "confirm_delete_btn" : "confirm_btn", IDOK},
                {downloading ? "cancel_delete_btn" : "cancel_btn", IDCANCEL},
                {"close_btn", IDCANCEL}});
    for (const char* no : {"cancel_btn", "cancel_delete_btn", "close_btn"})
        Find(no)->OnClick([] { util::Report::instance().ReportStatInfo("filermdialog_no_click"); });
    for (const char* yes : {"confirm_btn", "confirm_delete_btn"})
        Find(yes)->OnClick([this] {
            util::Report::instance().ReportStatInfo("filermdialog_yes_click");
            m_confirmed = true;
        });
}
