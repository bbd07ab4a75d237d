/*
 * Pages through the notices it was given, with m_index as the paging state. The buttons move it
 * through Step; ShowCurrent then clamps it, fills in the controls for that page and hands the
 * notice to MarkRead. Showing, paging back and closing may all reach the same notice, and its
 * status keeps the request from being sent twice.
 */
#include "notices/PopupDialogUI.h"

#include "base/Json.h"
#include "base/Process.h"
#include "notices/NoticeEvents.h"
#include "notices/NoticeText.h"
#include "shell/ReadMessages.h"

namespace {

constexpr char kUntitled[] = "系统公告";

} // namespace

CPopupDialogUI::CPopupDialogUI(std::vector<SystemNoticeInfo> notices, HWND owner)
    : XBaseUI(owner, "Notices/PopNotice.xml", "PopupDialogUI"), m_notices(std::move(notices)) {
    SetWindowTitle(kUntitled);
}

void CPopupDialogUI::InitWnd() {
    Find("btn_close")->OnClick([this] {
        ReportNoticeEvent("sysmtdialog_close_click");
        MarkAllRead();
    });
    Find("last_btn")->OnClick([this] {
        ReportNoticeEvent("sysmtdialog_prev_click");
        Step(-1);
    });
    Find("next_btn")->OnClick([this] {
        // On the last page this button closes the window and sends no next-click event. With three
        // notices that is at m_index 2, since 2 + 1 >= 3.
        if (m_index + 1 >= std::ssize(m_notices))
            return Close(0);
        ReportNoticeEvent("sysmtdialog_next_click");
        Step(1);
    });
    Find("label_pop_text")->On(ui::NotifyType::Link, [this](const ui::TNotifyUI& notification) {
        base::OpenLink(Find<ui::CLabelUI>("label_pop_text")->GetLinkContent(static_cast<int>(notification.wParam)));
    });
    ShowCurrent();
    ReportNoticeEvent("sysmtdialog_show", base::WriteJson(base::JsonObject({{"num", std::ssize(m_notices)}})));
}

void CPopupDialogUI::PlaceWnd() {
    CenterWindow();
    SetForegroundWindow(GetHWND());
}

void CPopupDialogUI::Step(int by) {
    m_index += by;
    ShowCurrent();
}

void CPopupDialogUI::ShowCurrent() {
    // The clamp below needs at least one notice: for an empty list its upper bound would be -1,
    // under the lower bound of 0.
    if (m_notices.empty())
        return;
    m_index = std::clamp(m_index, 0, static_cast<int>(m_notices.size()) - 1);
    const bool last = m_index + 1 == std::ssize(m_notices);
    SystemNoticeInfo& notice = m_notices[m_index];

    Find("next_btn")->SetText(last ? "完成" : "下一条");
    Find("last_btn")->SetVisible(m_index > 0);
    Find("label_title")->SetText(notice.noticeTitle.empty() ? kUntitled : SplitPopupTitle(notice.noticeTitle));
    Find("label_pop_text")->SetText(LinkifyNoticeText(notice.noticeContent));
    // Starts the new page at its top; otherwise it could open at the place to which the previous
    // notice was scrolled.
    Find<ui::CContainerUI>("pop_text_scroll")->HomeUp();
    Find("current_label")->SetText(std::to_string(m_index + 1));
    Find("total_label")->SetText(std::to_string(m_notices.size()));
    MarkRead(notice);
}

void CPopupDialogUI::MarkRead(SystemNoticeInfo& notice) const {
    if (notice.userNoticeStatus == 1)
        return;
    // Here first, so that it does not pop up again even if the service does not hear of it.
    MarkMessageRead(notice.noticeId);
    api::RequestMarkNoticeRead(notice).Send();
    // Set in the list itself, through the reference, so that paging back or closing later returns
    // early above.
    notice.userNoticeStatus = 1;
}

void CPopupDialogUI::MarkAllRead() {
    for (SystemNoticeInfo& notice : m_notices)
        MarkRead(notice);
}
