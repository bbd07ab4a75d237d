#include "notices/NoticeItemView.h"

#include "shell/ReadMessages.h"
#include "shell/Tips.h"

namespace {

constexpr char kUntitled[] = "（无标题）";
// By kind.
constexpr std::array kNothingTexts{"暂无消息", "暂无公告", "暂无活动"};

void ShowAsRead(ui::CControlUI& title, bool read) {
    title.SetTextColor(ui::NamedColor(read ? "muted" : "ink"));
}

bool HasPoppedUp(int noticeId) {
    return IsMessageRead(noticeId);
}

} // namespace

NoticeItemView::NoticeItemView(NoticeKind kind, NoticeDetailView& detail, ui::CControlUI& dot, Hooks hooks)
    : ContainerBaseUI("Notices/NoticeList.xml"), m_kind(kind), m_detail(detail), m_dot(dot), m_hooks(std::move(hooks)) {
    m_list->On(ui::NotifyType::ItemSelect,
               [this](const ui::TNotifyUI& notification) { ShowItem(static_cast<int>(notification.wParam)); });
    m_empty->Find("message")->SetText(kNothingTexts.at(static_cast<size_t>(kind)));
    m_failed->Find("btn_retry")->OnClick([this] { Refresh(); });
    ShowDot();
}

void NoticeItemView::Refresh() {
    if (m_list->GetCount() == 0)
        ShowPlaceholder(Placeholder::Loading);
    const base::TaskOwner owner = m_listRequests.Token();
    switch (m_kind) {
    case NoticeKind::Messages:
        return api::RequestMessageList().Send(owner, [this](const auto& reply) { OnList(reply, reply.value); });
    case NoticeKind::Notices:
        return api::RequestNoticeList().Send(owner, [this](const auto& reply) { OnList(reply, reply->resultInfo); });
    case NoticeKind::Activities:
        return api::RequestActivityList().Send(owner, [this](const auto& reply) { OnList(reply, reply.value); });
    }
}

template <class Record>
void NoticeItemView::OnList(const ServiceResult& result, const std::vector<Record>& records) {
    if (!result.Ok()) {
        if (m_list->GetCount() == 0)
            ShowPlaceholder(Placeholder::Failed);
        if (m_hooks.isShown() && !result.IsForPage())
            ShowTip(GetPaintWindow(), result.message);
        if (m_hooks.failed)
            m_hooks.failed(m_kind);
        return;
    }
    ClearRows();
    m_board.Fill(records);
    ShowRows();
    ShowPlaceholder(m_board.Entries().empty() ? Placeholder::Empty : Placeholder::None);
    m_hooks.loaded(m_kind);
}

void NoticeItemView::ShowRows() {
    for (const NoticeRecord& entry : m_board.Entries()) {
        ui::CControlUI* row = m_list->AddLayout("Notices/NoticeRow.xml");
        const std::string title = TitleOf(entry);
        ui::CControlUI* label = row->Find("label_title");
        label->SetText(title.empty() ? kUntitled : title);
        ShowAsRead(*label, IsRead(entry));
    }
    UpdateRemind();
}

void NoticeItemView::SetNeedUpdate() {
    m_listRequests.Renew();
    ClearRows();
    ShowPlaceholder(Placeholder::None);
}

void NoticeItemView::ShowPlaceholder(Placeholder placeholder) {
    m_list->SetVisible(placeholder == Placeholder::None);
    m_empty->SetVisible(placeholder == Placeholder::Empty);
    m_failed->SetVisible(placeholder == Placeholder::Failed);
    m_loading->SetVisible(placeholder == Placeholder::Loading);
}

void NoticeItemView::ClearRows() {
    m_list->RemoveAll();
    m_detail.SetNeedUpdate();
    m_board.Clear();
    ShowDot();
}

void NoticeItemView::UpdateRemind() {
    if (m_list->GetCount() == 0)
        return ShowDot();
    if (m_list->GetCurSel() <= 0 && m_hooks.isShown()) {
        if (m_list->GetCurSel() == 0)
            ShowItem(0);
        else
            m_list->SelectItem(0);
    }
    ShowDot();
}

void NoticeItemView::ShowItem(int index) {
    index = std::max(index, 0);
    if (index >= static_cast<int>(m_board.Entries().size()))
        return;
    m_detail.ShowDetail(DetailOf(m_board.Entries()[index]), m_kind);
    if (ui::CControlUI* row = m_list->GetItemAt(index))
        ShowAsRead(*row->Find("label_title"), true);
    const std::optional<Request<>> mark = m_board.Open(index);
    ShowDot();
    if (mark) {
        mark->Send();
        m_hooks.read();
    }
}

void NoticeItemView::ShowDot() {
    m_dot.SetVisible(m_board.UnreadCount() > 0);
}

int NoticeItemView::GetUnreadCount() const {
    return m_board.BadgeCount(HasPoppedUp);
}

std::vector<SystemNoticeInfo> NoticeItemView::CollectPopupNotices() const {
    return m_board.PopupCandidates(HasPoppedUp);
}
