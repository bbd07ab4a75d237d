#include "uikit/layouts/Layouts.h"

#include <numeric>

namespace ui {
namespace {

// The lengths along a row or column, and where the first child's padding starts.
struct Line {
    std::vector<int> lengths;
    int start;
};

// `spacing` is what gaps and paddings take.
Line Spread(std::span<const Claim> claims, int room, int spacing, Align align) {
    std::vector<int> lengths = Distribute(claims, room - spacing);
    const int used = std::reduce(lengths.begin(), lengths.end(), spacing);
    return {std::move(lengths), std::max(0, AlignedOffset(align, room, used))};
}

} // namespace

std::vector<RECT> CHorizontalLayoutUI::Arrange(Children children, const Room& room) const {
    const int gap = Scale(GetChildPadding());
    std::vector<Claim> claims;
    int spacing = -gap;
    for (const CControlUI* child : children) {
        claims.push_back(child->WidthClaim(room.fitsWidth));
        claims.back().givesWay &= !room.fitsWidth;
        const RECT padding = Scale(child->GetPadding());
        spacing += gap + padding.left + padding.right;
    }
    auto [widths, x] = Spread(claims, room.width, spacing, GetChildAlign());

    std::vector<RECT> rects;
    for (size_t i = 0; i < children.size(); ++i) {
        const RECT padding = Scale(children[i]->GetPadding());
        const int across = room.height - padding.top - padding.bottom;
        const int height = LengthIn(children[i]->HeightClaim(widths[i], room.fitsHeight), across);
        const int y = padding.top + std::max(0, AlignedOffset(GetChildVAlign(), across, height));
        rects.push_back(RectAt(x + padding.left, y, widths[i], height));
        x = rects.back().right + padding.right + gap;
    }
    return rects;
}

std::vector<RECT> CVerticalLayoutUI::Arrange(Children children, const Room& room) const {
    const int gap = Scale(GetChildPadding());
    std::vector<RECT> rects;
    std::vector<Claim> claims;
    int spacing = -gap;
    for (const CControlUI* child : children) {
        const RECT padding = Scale(child->GetPadding());
        const int across = room.width - padding.left - padding.right;
        Claim claim = child->WidthClaim(room.fitsWidth);
        claim.givesWay &= !room.fitsWidth;
        const int width = LengthIn(claim, across);
        rects.push_back(RectAt(padding.left + std::max(0, AlignedOffset(GetChildAlign(), across, width)), 0, width, 0));
        claims.push_back(child->HeightClaim(width, room.fitsHeight));
        spacing += gap + padding.top + padding.bottom;
    }
    auto [heights, y] = Spread(claims, room.height, spacing, GetChildVAlign());

    for (size_t i = 0; i < children.size(); ++i) {
        const RECT padding = Scale(children[i]->GetPadding());
        rects[i].top = y + padding.top;
        rects[i].bottom = rects[i].top + heights[i];
        y = rects[i].bottom + padding.bottom + gap;
    }
    return rects;
}

bool CTabLayoutUI::SetAttribute(std::string_view name, std::string_view value) {
    if (name != "selectedid")
        return CContainerUI::SetAttribute(name, value);
    return ParseValue(value, m_initialIndex) && (GetCount() == 0 || FinishFromLayout());
}

bool CTabLayoutUI::FinishFromLayout() {
    const std::optional<int> index = std::exchange(m_initialIndex, {});
    return !index || GetCount() == 0 || SelectItem(*index);
}

bool CTabLayoutUI::SelectItem(int index) {
    CControlUI* page = GetItemAt(index);
    if (!page || page == m_current)
        return page != nullptr;
    const auto hold = HoldRemoved();
    const int formerIndex = GetCurSel();
    CControlUI* former = std::exchange(m_current, page);
    page->SetVisible(true);
    if (former)
        former->SetVisible(false);
    SendNotify(NotifyType::TabSelect, index, formerIndex);
    return true;
}

void CTabLayoutUI::OnChildAdded(CControlUI& child) {
    child.SetVisible(!m_current);
    if (!m_current)
        m_current = &child;
}

void CTabLayoutUI::OnChildRemoved(CControlUI& child, int index) {
    if (&child != m_current)
        return;
    m_current = GetItemAt(std::min(index, GetCount() - 1));
    if (m_current)
        m_current->SetVisible(true);
}

bool CTileLayoutUI::SetAttribute(std::string_view name, std::string_view value) {
    static constexpr Attribute<CTileLayoutUI> kAttributes[] = {
        {"itemsize", Set<&CTileLayoutUI::SetItemSize>},
        {"columns", Set<&CTileLayoutUI::SetColumns>},
        {"childvpadding", Set<&CTileLayoutUI::m_rowGap>},
    };
    return Apply(kAttributes, *this, name, value) || CContainerUI::SetAttribute(name, value);
}

void CTileLayoutUI::SetItemSize(SIZE size) {
    m_itemSize = size;
    NeedParentUpdate();
}

void CTileLayoutUI::SetColumns(int columns) {
    if (std::exchange(m_columns, columns) != columns)
        NeedParentUpdate();
}

int CTileLayoutUI::GetColumns() const {
    return GetCount() > 0 ? ColumnsFor(*GetItemAt(0), Width(GetClientPos())) : std::max(m_columns, 1);
}

int CTileLayoutUI::CellWidth(const CControlUI& first) const {
    const RECT padding = Scale(first.GetPadding());
    Claim claim = first.WidthClaim(true);
    claim.givesWay = false;
    return m_itemSize.cx > 0 ? Scale(m_itemSize).cx : LengthIn(claim, 0) + padding.left + padding.right;
}

int CTileLayoutUI::ColumnsFor(const CControlUI& first, int width) const {
    const int gap = Scale(GetChildPadding());
    return m_columns > 0 ? m_columns : std::max(1, (width + gap) / std::max(1, CellWidth(first) + gap));
}

std::vector<RECT> CTileLayoutUI::Arrange(Children children, const Room& room) const {
    if (children.empty())
        return {};
    const int gap = Scale(GetChildPadding());
    const auto columns = static_cast<size_t>(ColumnsFor(*children.front(), room.width));
    const bool sharesWidth = m_columns > 0 && m_itemSize.cx == 0 && !room.fitsWidth;
    const int cellWidth = sharesWidth ? (room.width + gap) / m_columns - gap : CellWidth(*children.front());
    const Room cellRoom{.fitsHeight = m_itemSize.cy == 0};

    std::vector<RECT> rects;
    int top = 0;
    int bottom = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        if (i > 0 && i % columns == 0)
            top = bottom + Scale(m_rowGap.value_or(GetChildPadding()));
        const RECT cell =
            RectAt(static_cast<int>(i % columns) * (cellWidth + gap), top, cellWidth, Scale(m_itemSize).cy);
        rects.push_back(PlaceInCell(*children[i], cell, cellRoom));
        bottom = std::max<int>({bottom, cell.bottom, rects.back().bottom + Scale(children[i]->GetPadding()).bottom});
    }
    return rects;
}

} // namespace ui
