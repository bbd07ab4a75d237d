// The controls above the devices: counters that filter, the search, the selection, the order and the view. They only
// ask; what they show comes back through Draw. UI thread.
#pragma once

#include "devices/views/PadViews.h"

class CListHeaderItemExUI;

class PadToolbar {
public:
    struct Actions {
        std::function<void(PadQuery)> narrow;
        std::function<void(PadSort)> sort;
        std::function<void(PadViewLook)> setLook;
        std::function<void(bool selected)> selectAll;
        std::function<void()> refresh;
        std::function<void()> batchExchange;
    };

    PadToolbar(ui::CControlUI& page, const PadList& list, const PadViewLook& look, Actions actions);

    void Draw();
    // Replaces what the user has typed by the text of the list's query.
    void ShowSearchText();

private:
    void BindQuery();
    void BindOrderAndLook();
    void BindSelection();
    void Search();

    void DrawCounters();
    void DrawGroups();
    void DrawOrderAndLook();
    void DrawSelection();

    ui::CControlUI& m_page;
    ui::CControlUI& m_bar;
    const PadList& m_list;
    const PadViewLook& m_look;
    const Actions m_actions;
    ui::CEditUI& m_search;
    ui::CComboUI& m_groups;
    CListHeaderItemExUI& m_timeHeader;
    // The ids and names in the combo.
    std::vector<std::pair<int, std::string>> m_listedGroups;
};
