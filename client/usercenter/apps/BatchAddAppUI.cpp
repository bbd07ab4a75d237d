#include "usercenter/apps/BatchAddAppUI.h"

#include "base/Path.h"
#include "controls/UrlExUI.h"
#include "shell/MsgBoxes.h"

#include <algorithm>

namespace {

constexpr char kHistoryFile[] = "AppSearchConfig";
constexpr int kEmptyPage = 2;
constexpr int kResultsPage = 1;
constexpr int kHotRowHeight = 24;
constexpr int kHotGap = 10;
constexpr int kHotPanelWidth = 568;
constexpr int kDropDownGap = 7;

} // namespace

BatchAddAppUI::BatchAddAppUI(HWND owner)
    : XBaseUI(owner, "Batch/AddAppUI.xml", "BatchAddAppUI"),
      m_history(util::Path::GetUserFolderPath() + kHistoryFile) {}

BatchAddAppUI::~BatchAddAppUI() {
    m_history.Save();
}

void BatchAddAppUI::InitWnd() {
    m_history.Load();
    Find("btn_search")->OnClick([this] { SearchTyped(); });
    Find("btn_ok")->OnClick([this] {
        m_accepted = true;
        Close(IDOK);
    });
    Find("btn_caner")->OnClick([this] { Close(IDCANCEL); });
    Find("btn_close1")->OnClick([this] { Close(IDCANCEL); });
    Find("btn_del_search")->OnClick([this] {
        Find("edit_search")->SetText("");
        OnSearchTextChanged();
    });
    ui::CControlUI* edit = Find("edit_search");
    edit->On(ui::NotifyType::TextChanged, [this] { OnSearchTextChanged(); });
    edit->On(ui::NotifyType::Return, [this] { SearchTyped(); });
    edit->On(ui::NotifyType::SetFocus, [this] { ShowHistory(); });
    edit->On(ui::NotifyType::KillFocus, [this] { HideHistory(); });
    for (const char* kind : {"opt_game", "opt_soft"})
        Find(kind)->On(ui::NotifyType::SelectChanged, [this] { ShowKind(); });
    OnSearchTextChanged();
    RequestHotSearch();
}

LRESULT BatchAddAppUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MOUSEWHEEL:
        LoadNextPage();
        break;
    case WM_MOVE:
        if (m_dropDown && m_dropDown->IsShown())
            ShowHistory();
        break;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE)
            HideHistory();
        break;
    }
    return XBaseUI::HandleMessage(message, wParam, lParam);
}

void BatchAddAppUI::RequestHotSearch() {
    ShowWaiting(true);
    api::RequestHotSearches().Send(Token(), [this](const Reply<std::vector<HotSearchItem>>& reply) {
        ShowWaiting(false);
        if (!reply.Ok()) {
            Find("lab_hot_name")->SetVisible(false);
            if (!reply.IsForPage())
                ShowMsgBox(GetHWND(), reply.message);
            return;
        }
        FillHotSearch(reply.value);
    });
}

void BatchAddAppUI::FillHotSearch(const std::vector<HotSearchItem>& words) {
    auto* area = Find<ui::CContainerUI>("vlay_hot_search");
    area->RemoveAll();
    Find("lab_hot_name")->SetVisible(!words.empty());
    const int room = area->GetPos().right > area->GetPos().left ? DivScale(area->GetPos().right - area->GetPos().left)
                                                                : kHotPanelWidth;
    ui::CContainerUI* row = nullptr;
    int used = 0;
    auto newRow = [&] {
        row = area->Emplace<ui::CHorizontalLayoutUI>();
        row->SetChildPadding(kHotGap);
        row->SetFixedHeight(kHotRowHeight);
        used = 0;
    };
    for (const HotSearchItem& word : words) {
        if (!row)
            newRow();
        auto* button = row->Emplace<ui::CButtonUI>();
        button->SetAttribute("style", "hotWord");
        button->SetName("btn_hot_name");
        button->SetText(word.searchName);
        const int width = DivScale(button->WidthClaim(true).length) + kHotGap;
        // A word that does not fit begins the next row.
        if (used > 0 && used + width > room) {
            std::unique_ptr<ui::CControlUI> taken = row->Take(button);
            newRow();
            row->Add(std::move(taken));
        }
        used += width;
        button->OnClick([this, term = word.searchName] {
            Find("edit_search")->SetText(term);
            OnSearchTextChanged();
            m_history.Add(term);
            Search(term);
        });
    }
}

void BatchAddAppUI::SearchTyped() {
    const std::string term = Find("edit_search")->GetText();
    if (term.empty())
        return void(ShowMsgBox(GetHWND(), "搜索内容不能为空"));
    HideHistory();
    m_history.Add(term);
    Search(term);
}

void BatchAddAppUI::Search(const std::string& term) {
    m_term = term;
    Find<ui::CTabLayoutUI>("tab_main")->SelectItem(kResultsPage);
    for (const api::MarketKind kind : {api::MarketKind::Game, api::MarketKind::Software}) {
        Tile(kind)->RemoveAll();
        List(kind).shown.clear();
        // The tickets go on counting, so that a reply to the search before cannot pass for this one's.
        List(kind).pager.Reset();
    }
    // The other kind is asked for when its tab shows.
    Request(ShownKind(), List(ShownKind()).pager.Start());
    ShowKind();
}

void BatchAddAppUI::Request(api::MarketKind kind, uint64_t ticket) {
    ShowWaiting(true);
    api::RequestMarketApps(List(kind).pager.Page(), m_term, kind)
        .Send(Token(),
              [this, kind, ticket](const Reply<std::vector<GameInfo>>& reply) { OnApps(kind, ticket, reply); });
}

void BatchAddAppUI::OnApps(api::MarketKind kind, uint64_t ticket, const Reply<std::vector<GameInfo>>& reply) {
    // Only the reply that the list is waiting for; an older search's is dropped.
    if (!List(kind).pager.Accept(ticket, reply.Ok() ? static_cast<int>(reply->size()) : 0, api::kMarketPageSize))
        return;
    if (!std::ranges::any_of(m_lists, [](const KindList& list) { return list.pager.IsAsking(); }))
        ShowWaiting(false);
    if (!reply.Ok()) {
        if (!reply.IsForPage())
            ShowMsgBox(GetHWND(), reply.message);
    } else {
        for (const GameInfo& app : reply.value)
            AddItem(kind, app);
    }
    ShowKind();
}

void BatchAddAppUI::LoadNextPage() {
    const api::MarketKind kind = ShownKind();
    if (!Tile(kind)->IsScrolledToEnd() || Tile(kind)->GetScrollRange().cy <= 0)
        return;
    if (const std::optional<uint64_t> ticket = List(kind).pager.Next())
        Request(kind, *ticket);
}

api::MarketKind BatchAddAppUI::ShownKind() const {
    return Find<ui::COptionUI>("opt_game")->IsSelected() ? api::MarketKind::Game : api::MarketKind::Software;
}

ui::CContainerUI* BatchAddAppUI::Tile(api::MarketKind kind) const {
    return Find<ui::CContainerUI>(kind == api::MarketKind::Game ? "tile_game" : "tile_app");
}

void BatchAddAppUI::ShowKind() {
    const api::MarketKind kind = ShownKind();
    KindList& list = List(kind);
    if (!m_term.empty() && !list.pager.Shown() && !list.pager.IsAsking())
        Request(kind, list.pager.Start());
    const bool empty = list.pager.Shown() && list.shown.empty();
    Find<ui::CTabLayoutUI>("tab_app")->SelectItem(empty ? kEmptyPage : static_cast<int>(kind));
}

bool BatchAddAppUI::IsChosen(const GameInfo& app) const {
    return std::ranges::any_of(m_chosen, [&app](const ChosenMarketApp& chosen) { return chosen.app == app; });
}

void BatchAddAppUI::AddItem(api::MarketKind kind, const GameInfo& app) {
    List(kind).shown.push_back(app);
    ui::CControlUI* item = Tile(kind)->AddLayout("Batch/AppInfoItem.xml");
    if (!app.gameImage.empty())
        static_cast<CUrlLabelUI*>(item->Find("lab_image"))->SetUrl(app.gameImage);
    item->Find("lab_name")->SetText(app.gameAppName);
    item->Find("lab_name")->SetToolTip(app.gameAppName);
    ui::CControlUI* add = item->Find("btn_add");
    if (IsChosen(app)) {
        add->SetText("已添加");
        add->SetEnabled(false);
    }
    add->OnClick([this, kind, app, add] { Choose(kind, app, add); });
}

void BatchAddAppUI::Choose(api::MarketKind kind, const GameInfo& app, ui::CControlUI* button) {
    button->SetText("已添加");
    button->SetEnabled(false);
    if (IsChosen(app))
        return;
    m_chosen.push_back({app, kind});
    ui::CControlUI* row = Find<ui::CContainerUI>("vlay_sel_app")->AddLayout("Batch/AppInfoItem2.xml");
    if (!app.gameImage.empty())
        static_cast<CUrlLabelUI*>(row->Find("lab_image"))->SetUrl(app.gameImage);
    row->Find("lab_name")->SetText(app.gameAppName);
    row->Find("lab_name")->SetToolTip(app.gameAppName);
    row->Find("btn_del_sel")->OnClick([this, app, row] { Unchoose(app, row); });
    Find("lab_sel_empty")->SetVisible(false);
}

void BatchAddAppUI::Unchoose(const GameInfo& app, ui::CControlUI* row) {
    const auto found =
        std::ranges::find_if(m_chosen, [&app](const ChosenMarketApp& chosen) { return chosen.app == app; });
    const api::MarketKind kind = found == m_chosen.end() ? api::MarketKind::Game : found->kind;
    if (found != m_chosen.end())
        m_chosen.erase(found);
    Find<ui::CContainerUI>("vlay_sel_app")->Remove(row);
    Find("lab_sel_empty")->SetVisible(m_chosen.empty());
    // Only in the tab of the kind it was chosen in.
    const std::vector<GameInfo>& shown = List(kind).shown;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] == app) {
            ui::CControlUI* add = Tile(kind)->GetItemAt(static_cast<int>(i))->Find("btn_add");
            add->SetText("添加");
            add->SetEnabled(true);
            break;
        }
    }
}

void BatchAddAppUI::OnSearchTextChanged() {
    ui::CControlUI* edit = Find("edit_search");
    if (edit->GetText().find('&') != std::string::npos) {
        std::string text = edit->GetText();
        std::erase(text, '&');
        edit->SetText(text);
    }
    Find("btn_del_search")->SetVisible(!edit->GetText().empty());
}

POINT BatchAddAppUI::HistoryPlace() const {
    const RECT edit = Find("edit_search")->GetScreenPos();
    return {edit.left, edit.bottom + Scale(kDropDownGap)};
}

void BatchAddAppUI::ShowHistory() {
    if (m_history.Terms().empty())
        return HideHistory();
    if (!m_dropDown) {
        m_dropDown =
            std::make_unique<AppSearcBarImpUI>(GetHWND(), m_alive.Token(),
                                               AppSearcBarImpUI::Callbacks{.select =
                                                                               [this](const std::string& term) {
                                                                                   m_history.Add(term);
                                                                                   Find("edit_search")->SetText(term);
                                                                                   OnSearchTextChanged();
                                                                                   Search(term);
                                                                               },
                                                                           .clear = [this] { m_history.Clear(); }});
    }
    m_dropDown->ShowAt(HistoryPlace(), m_history.Terms());
}

void BatchAddAppUI::HideHistory() {
    if (m_dropDown)
        m_dropDown->Hide();
}
