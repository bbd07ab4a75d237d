// One list of the notice centre (messages, notices or activities): it loads the entries, shows their titles, opens
// the picked one on its detail page and tells the service that the user has read it. UI thread.
#pragma once

#include "notices/NoticeBoard.h"
#include "notices/NoticeDetailView.h"

class NoticeItemView : public ContainerBaseUI {
public:
    struct Hooks {
        // Whether the notice centre stands on the screen.
        std::function<bool()> isShown;
        // After each list that arrived. Not after a failure.
        std::function<void(NoticeKind)> loaded;
        // After each failed load; may be empty.
        std::function<void(NoticeKind)> failed;
        // The user has opened an entry that was unread.
        std::function<void()> read;
    };

    // `dot` is the tab's sign of unread entries.
    NoticeItemView(NoticeKind kind, NoticeDetailView& detail, ui::CControlUI& dot, Hooks hooks);

    NoticeKind Kind() const { return m_kind; }
    // Loads the list again.
    void Refresh();
    // Forgets the entries.
    void SetNeedUpdate();
    // While the notice centre shows, opens the first entry unless another is open; then shows the tab's dot.
    void UpdateRemind();

    // For the main window's badge.
    int GetUnreadCount() const;
    std::vector<SystemNoticeInfo> CollectPopupNotices() const;

private:
    template <class Record>
    void OnList(const ServiceResult& result, const std::vector<Record>& records);
    void ClearRows();
    void ShowRows();
    void ShowItem(int index);
    void ShowDot();
    // What stands in the list's place while it has no rows.
    enum class Placeholder { None, Loading, Empty, Failed };
    void ShowPlaceholder(Placeholder placeholder);

    const NoticeKind m_kind;
    NoticeDetailView& m_detail;
    ui::CControlUI& m_dot;
    const Hooks m_hooks;
    ui::CListUI* const m_list = Find<ui::CListUI>("list_notice");
    ui::CControlUI* const m_empty = Find("list_empty");
    ui::CControlUI* const m_failed = Find("list_failed");
    ui::CControlUI* const m_loading = Find("list_loading");
    NoticeBoard m_board;
    // Drops the replies to the lists that were asked for before the entries were forgotten.
    base::Lifetime m_listRequests;
};
