#include "devices/views/PadToolbar.h"

#include "shell/WindowMessages.h"

#include "base/Text.h"
#include "controls/ListHeaderItemExUI.h"
#include "devices/DeviceFeatures.h"
#include "service/DataManager.h"
#include "service/PadDataManager.h"
#include "shell/WindowMessages.h"
#include "telemetry/Report.h"

namespace {

constexpr ui::Color kNoneExpiring = 0xFF4A4A4A;
constexpr ui::Color kSomeExpiring = 0xFFFF9100;
constexpr size_t kSmallestGroup = 2;

struct Counter {
    std::string_view button;
    StatusFilter filter;
    int PadStatistics::*count;
    const char* event;
};

constexpr Counter kCounters[] = {
    {"btn_online_cnt", StatusFilter::Online, &PadStatistics::onlineCount, "padstatusdailog_enable_click"},
    {"btn_expire_cnt", StatusFilter::Expiring, &PadStatistics::expireCount, "padstatusdailog_due_click"},
    {"btn_fault_cnt", StatusFilter::Faulty, &PadStatistics::faultCount, "padstatusdailog_fault_click"},
    {"btn_maintain_cnt", StatusFilter::Maintenance, &PadStatistics::maintCount, "padstatusdailog_fixing_click"},
    {"btn_forbid_cnt", StatusFilter::Disabled, &PadStatistics::disableCount, "padstatusdailog_disable_click"},
    {"btn_speed_cnt", StatusFilter::Speed, &PadStatistics::accelerateCount, "padstatusdailog_enable_click"},
};

constexpr std::pair<std::string_view, PadSort> kSortButtons[] = {
    {"default_sort_btn", PadSort::Name},
    {"sort_up_btn", PadSort::LatestExpiry},
    {"sort_down_btn", PadSort::EarliestExpiry},
};

void Report(const std::string& event, const std::string& params = {}) {
    util::Report::instance().ReportStatInfo(event, params);
}

} // namespace

PadToolbar::PadToolbar(ui::CControlUI& page, const PadList& list, const PadViewLook& look, Actions actions)
    : m_page(page),
      m_bar(*page.Find("vlay_toolbar")),
      m_list(list),
      m_look(look),
      m_actions(std::move(actions)),
      m_search(*m_bar.Find<ui::CEditUI>("edit_search")),
      m_groups(*m_bar.Find<ui::CComboUI>("combo_group")),
      m_timeHeader(*page.Find<CListHeaderItemExUI>("header_time")) {
    BindQuery();
    BindOrderAndLook();
    BindSelection();
    m_bar.Find("refresh_padlist_btn")->OnClick([this] {
        Report("homemiddialog_refresh_click");
        m_actions.refresh();
    });
}

void PadToolbar::BindQuery() {
    for (const Counter& counter : kCounters) {
        m_bar.Find(counter.button)->OnClick([this, &counter] {
            if (const int count = CDataManager::instance().GetPadStatistics().*counter.count; count > 0)
                Report(counter.event, util::Report::MakeIntParam("padNum", count));
            m_actions.narrow({.status = counter.filter});
        });
    }
    m_bar.Find("btn_search_all")->OnClick([this] { m_actions.narrow({}); });
    m_bar.Find("btn_search")->OnClick([this] { Search(); });
    m_search.On(ui::NotifyType::Return, [this] { Search(); });
    m_groups.On(ui::NotifyType::ItemSelect, [this] {
        PadQuery query = m_list.Query();
        query.groupId = static_cast<int>(m_groups.GetSelectedItem()->GetTag());
        m_actions.narrow(std::move(query));
    });
}

void PadToolbar::Search() {
    Report("padsearchdialog_search_click");
    PadQuery query = m_list.Query();
    query.text = TrimString(m_search.GetText());
    m_actions.narrow(std::move(query));
}

void PadToolbar::BindOrderAndLook() {
    for (const auto& [button, sort] : kSortButtons)
        m_bar.Find(button)->OnClick([this, sort = sort] { m_actions.sort(sort); });
    m_timeHeader.On(ui::NotifyType::HeaderClick, [this] {
        m_actions.sort(m_timeHeader.IsDescending() ? PadSort::LatestExpiry : PadSort::EarliestExpiry);
    });

    for (const bool tiles : {true, false}) {
        m_bar.Find(tiles ? "opt_view" : "opt_list")->OnClick([this, tiles] {
            if (tiles == m_look.tiles)
                return;
            Report("padviewdialog_viewmode_click", util::Report::MakeParam("mode", tiles ? "picture" : "list"));
            m_actions.setLook({tiles, m_look.portrait});
        });
    }
    m_bar.Find("btn_view_direct")->OnClick([this] {
        Report("padviewdialog_hzlg_click", util::Report::MakeParam("direction", m_look.portrait ? "hz" : "lg"));
        m_actions.setLook({m_look.tiles, !m_look.portrait});
    });
}

void PadToolbar::BindSelection() {
    ui::CControlUI* all = m_bar.Find("opt_sel_all");
    all->On(ui::NotifyType::SelectChanged, [this, all] { m_actions.selectAll(all->IsSelected()); });
    m_bar.Find("btn_cancer_sel")->OnClick([this] { m_actions.selectAll(false); });
    m_bar.Find("btn_sync")->OnClick([this] { DeviceFeatures::instance().toggleGroupControl(m_page.GetPaintWindow()); });
    m_bar.Find("btn_batch_exchange")->OnClick([this] { m_actions.batchExchange(); });
    m_bar.Find("btn_record_list")->OnClick([this] {
        DeviceFeatures::instance().showRecordings(m_page.GetPaintWindow());
    });
    m_bar.Find("btn_net_check")->OnClick([this] { PostMessageW(m_page.GetPaintWindow(), WM_PC_OPEN_NET_TEST, 0, 0); });
    m_bar.Find("btn_batch_upload")->OnClick([this] { PostMessageW(m_page.GetPaintWindow(), WM_PC_OPEN_UPLOAD, 0, 0); });
}

void PadToolbar::ShowSearchText() {
    m_search.SetText(m_list.Query().text);
}

void PadToolbar::Draw() {
    DrawCounters();
    DrawGroups();
    DrawOrderAndLook();
    DrawSelection();

    // Each of these loads the list anew, under the play windows.
    const bool free = DeviceFeatures::instance().playWindowCount() == 0 && !DeviceFeatures::instance().isGroupMode();
    for (const std::string_view name : {"btn_search_all", "edit_search", "btn_search", "combo_group"})
        m_bar.Find(name)->SetEnabled(free);
    for (const Counter& counter : kCounters)
        m_bar.Find(counter.button)->SetEnabled(free);
}

void PadToolbar::DrawCounters() {
    const PadStatistics statistics = CDataManager::instance().GetPadStatistics();
    for (const Counter& counter : kCounters) {
        ui::CControlUI* button = m_bar.Find(counter.button);
        button->SetText(base::Format("%d台", statistics.*counter.count));
        button->SetSelected(counter.filter == m_list.Query().status);
    }
    m_bar.Find("btn_expire_cnt")->SetTextColor(statistics.expireCount < 1 ? kNoneExpiring : kSomeExpiring);
    m_bar.Find("btn_search_all")->SetSelected(!m_list.Query().Narrows());
}

void PadToolbar::DrawGroups() {
    std::vector<std::pair<int, std::string>> groups{{kNoGroup, "全部分组"}};
    for (const PadGroup& group : PadDataManager::instance().GetGroupList())
        groups.emplace_back(group.groupId, group.groupName);
    if (std::exchange(m_listedGroups, groups) != groups) {
        m_groups.RemoveAll();
        for (const auto& [id, name] : groups)
            m_groups.AddItem(name, id);
    }
    const auto chosen = std::ranges::find(groups, m_list.Query().groupId, &std::pair<int, std::string>::first);
    m_groups.SelectItemQuietly(chosen == groups.end() ? 0 : static_cast<int>(chosen - groups.begin()));
}

void PadToolbar::DrawOrderAndLook() {
    const PadSort order = m_list.Sort();
    for (const auto& [button, sort] : kSortButtons)
        m_bar.Find(button)->SetSelected(sort == order);
    m_timeHeader.ShowOrder(order == PadSort::Name ? std::nullopt : std::optional(order == PadSort::LatestExpiry));

    const bool locked = DeviceFeatures::instance().isGroupMode();
    for (const bool tiles : {true, false}) {
        ui::CControlUI* button = m_bar.Find(tiles ? "opt_view" : "opt_list");
        button->SetSelected(tiles == m_look.tiles);
        button->SetEnabled(!locked);
    }
    auto* direction = m_bar.Find<ui::CLabelUI>("btn_view_direct");
    direction->SetEnabled(m_look.tiles);
    direction->SetText(m_look.portrait ? "切换横屏" : "切换竖屏");
    direction->SetIcon(m_look.portrait ? "Devices/landscape.png" : "Devices/portrait.png");
}

void PadToolbar::DrawSelection() {
    const DeviceFeatures& features = DeviceFeatures::instance();
    const bool locked = features.isGroupMode();
    const size_t selected = m_list.Selection().size();

    auto* all = m_bar.Find<ui::COptionUI>("opt_sel_all");
    all->SetSelectedQuietly(selected > 0 && std::cmp_equal(selected, m_list.Count()));
    all->SetText(selected > 0 ? base::Format("已选%zu台", selected) : "全选");
    all->SetEnabled(!locked && m_list.Count() > 0);
    ui::CControlUI* clear = m_bar.Find("btn_cancer_sel");
    clear->SetVisible(selected > 0);
    clear->SetEnabled(!locked);

    ui::CControlUI* sync = m_bar.Find("btn_sync");
    const bool canStart = selected >= kSmallestGroup && features.playWindowCount() == 0;
    sync->SetEnabled(features.toggleGroupControl && (locked || canStart));
    sync->SetSelected(locked);
    m_bar.Find("btn_record_list")->SetEnabled(features.showRecordings != nullptr);
    m_bar.Find("btn_batch_exchange")->SetEnabled(!locked && selected > 0 && features.showBatchExchange != nullptr);
    m_bar.Find("btn_batch_upload")->SetEnabled(!locked && selected > 0 && features.host->CanUpload());
}
