// What the two pages of the gift pack share: three lists of one kind of gift (unused, used, expired) in a tab layout
// whose last page is the empty state, each loaded page by page with its own pager, one request at a time. UI thread.
#pragma once

#include "commerce/gifts/GiftPager.h"
#include "service/api/Gifts.h"
#include "shell/UControlBase.h"

#include <array>

class GiftListPage : public ContainerBaseUI {
public:
    // Asks for the next page of the list that shows.
    void RefreshPage();
    // The window hands on its wheel while this page shows, before the list scrolls.
    void OnListWheel();

protected:
    struct Look {
        const char* layout;
        const char* tab;
        // By tab index: unused, used, expired.
        std::array<const char*, 3> lists;
        std::array<const char*, 3> options;
    };

    struct GiftList {
        GiftState state;
        int tabIndex;
        ui::CContainerUI* list;
        GiftPager pager;
    };

    GiftListPage(const Look& look, GiftKind kind);

    // The page's cards for one reply.
    virtual void AddCards(GiftList& list, const GiftPage& page) = 0;
    // A failed page; the same page is asked for again next time.
    virtual void OnFailed(const ServiceResult& reply) = 0;
    // After the list or the empty state has been selected.
    virtual void OnListShown(const GiftList& /*list*/) {}

    void ShowListOrEmpty(GiftList& list);
    void LoadPage(GiftList& list);
    GiftList& Unused() { return m_lists[0]; }
    const GiftList& Unused() const { return m_lists[0]; }
    GiftList& Current() { return *m_chosen; }

private:
    void InitPage() override;
    void OnReply(GiftList& list, uint64_t ticket, const Reply<GiftPage>& reply);

    const GiftKind m_kind;
    ui::CTabLayoutUI* const m_tab;
    std::array<GiftList, 3> m_lists;
    // The list that the user chose last, shown or shown as empty.
    GiftList* m_chosen = nullptr;
    base::Lifetime m_requests;
};
