// A scrolling grid of any number of devices that holds controls only for those in view, and hands them on to others as
// it scrolls. UI thread.
#pragma once

#include "devices/model/TileGrid.h"
#include "devices/views/PadItem.h"

class PadGridUI final : public ui::CContainerUI {
public:
    struct Source {
        // Unscaled. A width of 0 makes rows.
        SIZE itemSize{0, 1};
        std::function<std::unique_ptr<PadItem>()> make;
        std::function<void(PadItem& item, int index)> fill;
        // Other items have come into view, or the user has tried to scroll past the end.
        std::function<void()> onMoved;
    };

    PadGridUI();

    // Drops the items of the former source.
    void SetSource(Source source);
    // Fills the items in view again.
    void Show(int count);

    IndexRange InView() const { return m_range; }
    // Null unless it is in view.
    PadItem* ItemOf(int index) const;
    void ScrollTo(int index);
    // The last row is in view.
    bool ShowsEnd() const { return m_count > 0 && m_range.end == m_count; }

    // Between the client area and the content, whose origin scrolls.
    POINT ToContent(POINT point);
    POINT FromContent(POINT point);
    TileGrid Grid() const { return GridFor(ui::Width(GetClientPos())); }

    void SetPos(const RECT& rect) override;

private:
    std::vector<RECT> Arrange(Children children, const Room& room) const override;
    void DoEvent(const ui::TEventUI& event) override;

    TileGrid GridFor(int width) const;
    void FollowView();
    void MoveItems(IndexRange range);

    Source m_source;
    int m_count = 0;
    // As high as the whole grid, which gives the scroll bar its range.
    ui::CControlUI* const m_extent;
    IndexRange m_range;
    // One for each index of the range.
    std::vector<PadItem*> m_items;
    std::vector<PadItem*> m_spare;
};
