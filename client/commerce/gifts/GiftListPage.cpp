#include "commerce/gifts/GiftListPage.h"

#include "base/Time.h"

namespace {

constexpr GiftState kStates[] = {GiftState::Unused, GiftState::Used, GiftState::Expired};

} // namespace

GiftListPage::GiftListPage(const Look& look, GiftKind kind)
    : ContainerBaseUI(look.layout),
      m_kind(kind),
      m_tab(Find<ui::CTabLayoutUI>(look.tab)),
      m_lists{GiftList{kStates[0], 0, Find<ui::CContainerUI>(look.lists[0]), GiftPager(CommonUtil::GetTimeStampMs)},
              GiftList{kStates[1], 1, Find<ui::CContainerUI>(look.lists[1]), GiftPager(CommonUtil::GetTimeStampMs)},
              GiftList{kStates[2], 2, Find<ui::CContainerUI>(look.lists[2]), GiftPager(CommonUtil::GetTimeStampMs)}} {
    for (GiftList& list : m_lists) {
        Find(look.options[static_cast<size_t>(list.tabIndex)])->OnClick([this, &list] {
            m_chosen = &list;
            ShowListOrEmpty(list);
            LoadPage(list);
        });
    }
    m_chosen = &m_lists[0];
    m_tab->SelectItem(m_tab->GetCount() - 1);
}

void GiftListPage::InitPage() {
    RefreshPage();
}

void GiftListPage::RefreshPage() {
    LoadPage(Current());
}

void GiftListPage::OnListWheel() {
    GiftList& list = Current();
    if (list.list->GetScrollPos().cy > 0 && list.list->IsScrolledToEnd() && list.pager.OnWheelAtEnd())
        LoadPage(list);
}

void GiftListPage::ShowListOrEmpty(GiftList& list) {
    m_tab->SelectItem(list.list->GetCount() > 0 ? list.tabIndex : m_tab->GetCount() - 1);
    OnListShown(list);
}

void GiftListPage::LoadPage(GiftList& list) {
    const std::optional<GiftPager::Ask> ask = list.pager.Next();
    if (!ask)
        return;
    ShowWaiting(true);
    api::RequestGifts(m_kind, list.state, ask->pageNum)
        .Send(m_requests,
              [this, &list, ticket = ask->ticket](const Reply<GiftPage>& reply) { OnReply(list, ticket, reply); });
}

void GiftListPage::OnReply(GiftList& list, uint64_t ticket, const Reply<GiftPage>& reply) {
    if (!list.pager.Take(ticket, reply.Ok(), reply->lastPage))
        return;
    // Whatever the outcome, the overlay goes.
    ShowWaiting(false);
    if (!reply.Ok())
        return OnFailed(reply);
    AddCards(list, reply.value);
    // A list that the user has left meanwhile keeps its cards for later.
    if (&list == m_chosen)
        ShowListOrEmpty(list);
}
