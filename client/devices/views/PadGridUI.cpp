/*
 * Shows any number of devices with controls for just the rows in view. m_items holds the controls
 * for the indexes in m_range, and m_spare keeps hidden ones for reuse. Scrolling and layout lead
 * to FollowView, which works out the range, and MoveItems then shifts controls between the two
 * lists. SetSource has to come before Show, because its functions make and fill the items.
 */
#include "devices/views/PadGridUI.h"

namespace {

constexpr int kRowScrollStep = 66;

} // namespace

// An extra child as tall as the whole grid. Arrange gives it that height, so the scroll range
// covers tiles that have no control.
PadGridUI::PadGridUI() : m_extent(Emplace<ui::CControlUI>()) {
    m_extent->SetMouseEnabled(false);
    EnableScrollBar(true);
    On(ui::NotifyType::Scroll, [this] { FollowView(); });
}

void PadGridUI::SetSource(Source source) {
    m_count = 0;
    // An empty range sends all the items to m_spare, so the loop below removes every control that
    // the old source made.
    MoveItems({});
    for (const PadItem* item : std::exchange(m_spare, {}))
        Remove(item);
    m_source = std::move(source);
}

void PadGridUI::Show(int count) {
    if (std::exchange(m_count, count) != count) {
        // The others follow with the layout, which settles the scroll position.
        MoveItems({std::min(m_range.first, count), std::min(m_range.end, count)});
        NeedUpdate();
    }
    // Runs even when the count is unchanged, since the records behind the indexes may be
    // different.
    for (int index = m_range.first; index < m_range.end; ++index)
        m_source.fill(*ItemOf(index), index);
}

PadItem* PadGridUI::ItemOf(int index) const {
    return m_range.Holds(index) ? m_items[index - m_range.first] : nullptr;
}

void PadGridUI::ScrollTo(int index) {
    const GridBox box = Grid().BoxOf(index);
    // Scrolls no further than needed. In a view 300 high, a tile from 400 to 500 moves the
    // position from 0 to 200, or from 450 back to 400. If the tile is taller than the view, its
    // top wins.
    const int showingBottom = std::max<int>(GetScrollPos().cy, box.bottom - ui::Height(GetClientPos()));
    SetScrollPos({0, std::min(showingBottom, box.top)});
}

POINT PadGridUI::ToContent(POINT point) {
    const POINT origin = FromContent({});
    return {point.x - origin.x, point.y - origin.y};
}

POINT PadGridUI::FromContent(POINT point) {
    const LONG scrolled = GetScrollPos().cy;
    return {point.x + GetClientPos().left, point.y + GetClientPos().top - scrolled};
}

TileGrid PadGridUI::GridFor(int width) const {
    const SIZE item = Scale(m_source.itemSize);
    return {m_count, width, item.cx, item.cy, Scale(GetChildPadding())};
}

std::vector<RECT> PadGridUI::Arrange(Children children, const Room& room) const {
    const TileGrid grid = GridFor(room.width);
    std::vector<RECT> rects;
    for (const ui::CControlUI* child : children) {
        // A child's place in m_items gives its index. For m_extent the search ends past the last
        // item, and that result is not used.
        const auto place = static_cast<int>(std::ranges::find(m_items, child) - m_items.begin());
        const GridBox box = child == m_extent ? GridBox{0, 0, 1, grid.Height()} : grid.BoxOf(m_range.first + place);
        rects.push_back({box.left, box.top, box.right, box.bottom});
    }
    return rects;
}

void PadGridUI::SetPos(const RECT& rect) {
    // Goes first, because FollowView reads the position and scroll offset that result from it.
    CContainerUI::SetPos(rect);
    // A notch moves tiles by a row, unless that would skip what does not fit the view.
    const int pitch = m_source.itemSize.cy + GetChildPadding();
    const int tileStep = Scale(pitch) <= ui::Height(rect) ? pitch : pitch / 2;
    SetScrollStepSize(m_source.itemSize.cx > 0 ? tileStep : kRowScrollStep);
    FollowView();
}

void PadGridUI::DoEvent(const ui::TEventUI& event) {
    CContainerUI::DoEvent(event);
    // At the end a further notch down leaves the range as it is, so FollowView reports nothing.
    // This call still tells the source that the user wants to go on.
    const bool wheel = event.type == ui::EventType::ScrollWheel && event.wheelDelta < 0;
    if (wheel && m_source.onMoved && ShowsEnd())
        m_source.onMoved();
}

void PadGridUI::FollowView() {
    const int top = ToContent({0, GetPos().top}).y;
    const IndexRange range = Grid().Between(top, top + ui::Height(GetPos()));
    // Scrolling within the same rows ends here, without touching an item or calling the source.
    if (range == m_range)
        return;
    MoveItems(range);
    m_source.onMoved();
}

// Going from 10..20 to 15..25 keeps the items of 15 to 19 as they are, frees those of 10 to 14 and
// fills them again for 20 to 24.
void PadGridUI::MoveItems(IndexRange range) {
    std::vector<PadItem*> items(range.end - range.first);
    for (int index = m_range.first; index < m_range.end; ++index) {
        PadItem* item = ItemOf(index);
        if (range.Holds(index)) {
            items[index - range.first] = item;
        } else {
            item->Clear();
            item->SetVisible(false);
            m_spare.push_back(item);
        }
    }

    for (int index = range.first; index < range.end; ++index) {
        // A reference, so that the control chosen below lands in `items`. A null slot is an index
        // that has just come into the range, and only those are filled.
        PadItem*& item = items[index - range.first];
        if (!item) {
            if (m_spare.empty())
                m_spare.push_back(Add(m_source.make()));
            item = m_spare.back();
            m_spare.pop_back();
            item->SetVisible(true);
            m_source.fill(*item, index);
        }
        // The tab key goes by the children's order.
        SetItemIndex(item, index - range.first);
    }
    // Both change together, because ItemOf uses m_range to index m_items. Until here it still
    // answers for the old range, also when called from within `fill`.
    m_items = std::move(items);
    m_range = range;
}
