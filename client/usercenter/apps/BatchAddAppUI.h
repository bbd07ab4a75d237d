// The window in which the user picks market apps, games and software, for the exchanged devices to keep. It shows the
// service's hot words and the recent searches, two pages of results a kind at most, and the apps picked so far.
// Cancelled, it returns none. UI thread.
#pragma once

#include "service/api/Exchange.h"
#include "shell/WindowBaseUI.h"
#include "usercenter/apps/AppPager.h"
#include "usercenter/apps/AppSearcBarImpUI.h"
#include "usercenter/apps/SearchHistory.h"

#include <array>

struct ChosenMarketApp {
    GameInfo app;
    api::MarketKind kind = api::MarketKind::Game;
};

class BatchAddAppUI final : public XBaseUI {
public:
    explicit BatchAddAppUI(HWND owner);
    ~BatchAddAppUI() override;

    // Empty unless the user confirmed.
    std::vector<ChosenMarketApp> GetChosenApps() const {
        return m_accepted ? m_chosen : std::vector<ChosenMarketApp>{};
    }

private:
    static constexpr size_t kKinds = 2;
    struct KindList {
        AppPager pager;
        // What the tile shows, in its order.
        std::vector<GameInfo> shown;
    };

    void InitWnd() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    void RequestHotSearch();
    void FillHotSearch(const std::vector<HotSearchItem>& words);
    void SearchTyped();
    void Search(const std::string& term);
    void Request(api::MarketKind kind, uint64_t ticket);
    void OnApps(api::MarketKind kind, uint64_t ticket, const Reply<std::vector<GameInfo>>& reply);
    void LoadNextPage();
    void ShowKind();
    api::MarketKind ShownKind() const;
    ui::CContainerUI* Tile(api::MarketKind kind) const;
    KindList& List(api::MarketKind kind) { return m_lists[static_cast<size_t>(kind)]; }

    void AddItem(api::MarketKind kind, const GameInfo& app);
    bool IsChosen(const GameInfo& app) const;
    void Choose(api::MarketKind kind, const GameInfo& app, ui::CControlUI* button);
    void Unchoose(const GameInfo& app, ui::CControlUI* row);

    void OnSearchTextChanged();
    void ShowHistory();
    void HideHistory();
    POINT HistoryPlace() const;

    SearchHistory m_history;
    std::array<KindList, kKinds> m_lists;
    std::string m_term;
    std::vector<ChosenMarketApp> m_chosen;
    bool m_accepted = false;
    std::unique_ptr<AppSearcBarImpUI> m_dropDown;
    base::Lifetime m_alive;
};
