// The area under the tool bar: the list as tiles or rows, or the notice that stands in for it. UI thread.
#pragma once

#include "devices/model/PadList.h"
#include "devices/views/DragSelection.h"

struct PadViewLook {
    bool tiles = true;
    bool portrait = true;

    bool operator==(const PadViewLook&) const = default;
};

class PadViews {
public:
    struct Host {
        PadItemListener& items;
        std::function<PadItemState(const PadInfo&)> stateOf;
        std::function<void()> onScrolled;
        std::function<void()> onSelectionChanged;
        std::function<void()> onRetry;
    };

    PadViews(ui::CControlUI& page, PadList& list, Host host);

    void SetLook(PadViewLook look);
    void Draw();
    void DrawPicture(const std::string& padCode);
    void ScrollToTop() { Grid().HomeUp(); }
    void BeginRename(int padId, const std::string& text);
    void HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) { m_drag.HandleMessage(message, wParam, lParam); }

    // The last device is in view.
    bool ShowsEnd() const { return m_list.Count() > 0 && Grid().ShowsEnd(); }
    // None while rows are shown, or another page of the window.
    std::vector<PadInfo> TilesInView() const;

private:
    PadGridUI& Grid() const { return m_look.tiles ? m_tiles : m_rows; }
    void Fill(PadItem& item, int index) const;
    bool BeginDrag();
    void SelectTouched(const std::vector<int>& indexes);

    PadList& m_list;
    const Host m_host;
    PadViewLook m_look;
    ui::CTabLayoutUI& m_tabs;
    PadGridUI& m_tiles;
    PadGridUI& m_rows;
    ui::CControlUI& m_empty;
    DragSelection m_drag;
    // What a drag with the control key adds to.
    std::set<int> m_selectionBeforeDrag;
};
