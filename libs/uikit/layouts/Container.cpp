/*
 * Owns child controls, places them and scrolls them. Layout runs in two stages from SetPos:
 * Rearrange measures and stores a slot for each visible child, and PlaceChildren shifts the slots
 * by the scroll position and fills m_inView. Scrolling needs only the second stage; hit tests and
 * painting go by m_inView and the pinned control. Take and SetPinned both let a child go through
 * Disown, which drops the plain pointers to it. m_layoutDirty marks the slots as stale, and the
 * scroll getters first let the manager catch up.
 */
#include "uikit/layouts/Container.h"

#include "uikit/builder/DialogBuilder.h"
#include "uikit/render/Canvas.h"
#include "uikit/window/PaintManager.h"

namespace ui {

bool CContainerUI::SetAttribute(std::string_view name, std::string_view value) {
    using Self = CContainerUI;
    static constexpr Attribute<Self> kAttributes[] = {
        {"inset", Set<&Self::m_inset>},
        {"childpadding", Set<&Self::m_childPadding>},
        {"childalign", Set<&Self::m_childAlign>},
        {"childvalign", Set<&Self::m_childVAlign>},
        {"mousechild", Set<&Self::m_mouseChildEnabled>},
        {"cliptoround", Set<&Self::m_clipsToRound>},
        {"vscrollbar", Set<&Self::m_scrollsDown>},
        {"hscrollbar", Set<&Self::m_scrollsAcross>},
        {"scrollstep", Set<&Self::m_scrollStep>},
        {"scrollbarcolor",
         [](Self& self, std::string_view text) {
             return Set<&ScrollBar::SetColor>(self.m_verticalBar, text) &&
                    Set<&ScrollBar::SetColor>(self.m_horizontalBar, text);
         }},
    };
    if (!Apply(kAttributes, *this, name, value))
        return CControlUI::SetAttribute(name, value);
    NeedUpdate();
    return true;
}

CControlUI* CContainerUI::GetItemAt(int index) const {
    return index >= 0 && index < GetCount() ? m_children[index].get() : nullptr;
}

int CContainerUI::GetItemIndex(const CControlUI* child) const {
    const auto found = std::ranges::find(m_children, child, &std::unique_ptr<CControlUI>::get);
    return found == m_children.end() ? -1 : static_cast<int>(found - m_children.begin());
}

void CContainerUI::SetItemIndex(const CControlUI* child, int index) {
    const int present = GetItemIndex(child);
    if (present < 0)
        return;
    std::unique_ptr<CControlUI> moved = std::move(m_children[present]);
    m_children.erase(m_children.begin() + present);
    // The index counts in the list without the moved child: in A B C D, moving A to 2 gives B C A
    // D. Values out of range go to an end.
    m_children.insert(m_children.begin() + std::clamp(index, 0, GetCount()), std::move(moved));
    NeedUpdate();
}

CControlUI* CContainerUI::AddLayout(std::string_view path) {
    return Add(CDialogBuilder::Create(path));
}

bool CContainerUI::AddFromLayout(std::unique_ptr<CControlUI> child) {
    return Add(std::move(child));
}

void CContainerUI::Insert(std::unique_ptr<CControlUI> child, int index) {
    CControlUI& added = **m_children.insert(m_children.begin() + std::clamp(index, 0, GetCount()), std::move(child));
    added.m_parent = this;
    OnChildAdded(added);
    Adopt(added);
}

void CContainerUI::SetPinned(std::unique_ptr<CControlUI> control) {
    if (m_pinned) {
        // Disown may return a pressed control inside the old one, which Bury may destroy, so the
        // press has to end first.
        EndPress(Disown(*m_pinned));
        Bury(std::move(m_pinned));
    }
    m_pinned = std::move(control);
    m_pinned->m_parent = this;
    Adopt(*m_pinned);
}

void CContainerUI::Adopt(CControlUI& child) {
    // An ordinary child counts as out of view until PlaceChildren finds it in view. The pinned one
    // gets no slot, so nothing there would lift the mark.
    child.m_culled = &child != m_pinned.get();
    child.NeedParentUpdate();
    if (m_manager) {
        m_manager->RequestLayout();
        child.Attach(*m_manager);
    }
}

CControlUI* CContainerUI::Disown(CControlUI& child) {
    // Comes first, while the child still has its parent and manager.
    child.Invalidate();
    CControlUI* pressed = m_manager ? m_manager->Forget(child) : nullptr;
    child.Detach();
    child.m_parent = nullptr;
    // Neither list owns its controls, so a pointer left in one could outlive the child. The slots
    // are all dropped because the next Rearrange builds them anew.
    std::erase(m_inView, &child);
    m_slots.clear();
    NeedParentUpdate();
    return pressed;
}

// The window routes no release to a control that left it, even for a moment, so its press ends here: a drag lets go,
// a touch lifts.
void CContainerUI::EndPress(CControlUI* pressed) const {
    if (pressed)
        pressed->Event({EventType::CaptureLost, m_manager ? m_manager->GetMousePos() : POINT{}});
}

void CContainerUI::Bury(std::unique_ptr<CControlUI> child) {
    child->EndLifetimes();
    // While someone holds the graveyard the child stays alive there; without one it dies at the
    // end of this call.
    if (const std::shared_ptr<Graveyard> graveyard = HoldRemoved())
        graveyard->push_back(std::move(child));
}

std::unique_ptr<CControlUI> CContainerUI::Take(const CControlUI* child) {
    // From the back, which makes emptying a long list linear.
    const auto found = std::find_if(m_children.rbegin(), m_children.rend(),
                                    [child](const auto& owned) { return owned.get() == child; });
    if (found.base() == m_children.begin())
        return nullptr;
    std::unique_ptr<CControlUI> taken = std::move(*found);
    // erase returns the place of the next child, which is the index that the taken one had: with 5
    // children, taking the fourth gives 3.
    const auto next = m_children.erase(std::prev(found.base()));
    const auto index = static_cast<int>(next - m_children.begin());
    CControlUI* pressed = Disown(*taken);
    OnChildRemoved(*taken, index);
    // Comes last, since the event can run handlers, which then find the child gone and the
    // subclass informed.
    EndPress(pressed);
    return taken;
}

void CContainerUI::RemoveAt(int index) {
    if (const CControlUI* child = GetItemAt(index))
        Bury(Take(child));
}

void CContainerUI::RemoveAll() {
    while (!m_children.empty())
        RemoveAt(GetCount() - 1);
}

void CContainerUI::ForEachChild(const std::function<void(CControlUI&)>& visit) const {
    if (m_pinned)
        visit(*m_pinned);
    // By index: a child's DoInit may add a sibling.
    for (int i = 0; i < GetCount(); ++i)
        visit(*m_children[i]);
}

void CContainerUI::ForEachChildInView(const std::function<void(CControlUI&)>& visit) const {
    if (m_pinned)
        visit(*m_pinned);
    // Unlike ForEachChild this walks iterators, so a visitor must not add, remove or place
    // children.
    for (CControlUI* child : m_inView)
        visit(*child);
}

void CContainerUI::SetInset(const RECT& inset) {
    m_inset = inset;
    NeedParentUpdate();
}

void CContainerUI::SetChildPadding(int padding) {
    SetLayoutValue(m_childPadding, padding);
}
RECT CContainerUI::GetClientPos() const {
    return Deflate(Viewport(), Scale(m_inset));
}

void CContainerUI::EnableScrollBar(bool vertical, bool horizontal) {
    m_scrollsDown = vertical;
    m_scrollsAcross = horizontal;
    NeedUpdate();
}

// Without this the scroll getters would answer from the last layout. A container without a manager
// keeps its old figures.
void CContainerUI::FinishLayout() const {
    if (m_manager && m_layoutDirty)
        m_manager->UpdateLayout();
}

SIZE CContainerUI::GetScrollPos() {
    FinishLayout();
    return {m_horizontalBar.Position(), m_verticalBar.Position()};
}

SIZE CContainerUI::GetScrollRange() {
    FinishLayout();
    return {m_horizontalBar.Range(), m_verticalBar.Range()};
}

void CContainerUI::SetScrollPos(SIZE position) {
    FinishLayout();
    // Called apart from the test below, whose short circuit would otherwise skip one bar when the
    // other moves.
    const bool movedAcross = m_horizontalBar.SetPosition(position.cx);
    if (!m_verticalBar.SetPosition(position.cy) && !movedAcross)
        return;
    Invalidate();
    // Still dirty when there is no manager; the slots are then stale and placing waits for SetPos.
    if (!m_layoutDirty)
        PlaceChildren();
    if (m_manager)
        m_manager->RequestLayout();
    SendNotify(NotifyType::Scroll);
}

bool CContainerUI::IsScrolledToEnd() {
    // Asked first, because it finishes the layout before Position is read. Content that fits has
    // no end to be at and gives false.
    const int range = GetScrollRange().cy;
    return range > 0 && m_verticalBar.Position() == range;
}

void CContainerUI::EnsureVisible(const CControlUI* child) {
    const SIZE position = GetScrollPos();
    const auto slot = std::ranges::find(m_slots, child, &Slot::control);
    if (slot == m_slots.end() || slot->floats)
        return;
    const RECT view = GetClientPos();
    const RECT& rect = slot->rect;
    // Moves as little as needed: in a view 50 high at 100, a row from 170 to 190 gives max(100,
    // 140) = 140, and one from 80 to 100 gives 80. The top and left edges win when the child is
    // larger than the view.
    SetScrollPos({std::min(std::max(position.cx, rect.right - Width(view)), rect.left),
                  std::min(std::max(position.cy, rect.bottom - Height(view)), rect.top)});
}

CControlUI* CContainerUI::HitTest(POINT point) {
    if (!m_visible || !Contains(m_pos, point))
        return nullptr;
    // The bars are painted over the children, so they are asked first.
    if (Contains(m_verticalBar.Track(Viewport(), GetDPI()), point) ||
        Contains(m_horizontalBar.Track(Viewport(), GetDPI()), point))
        return this;
    CControlUI* hit = nullptr;
    if (m_mouseChildEnabled) {
        ForEachChildInView([&](CControlUI& child) {
            // The last hit wins, as later children are painted over earlier ones; the pinned
            // control is visited first and so lies lowest.
            CControlUI* inside = Contains(ClipOf(child), point) ? child.HitTest(point) : nullptr;
            hit = inside ? inside : hit;
        });
    }
    return hit ? hit : CControlUI::HitTest(point);
}

Cursor CContainerUI::CursorAt(POINT point) const {
    return m_verticalBar.IsActive() || m_horizontalBar.IsActive() ? Cursor::Arrow : CControlUI::CursorAt(point);
}

RECT CContainerUI::ClipOf(const CControlUI& child) const {
    return child.m_float || &child == m_pinned.get() ? m_pos : Viewport();
}

bool CContainerUI::FollowsContent() const {
    const bool flexible = m_width.fixed == kFlexible || m_height.fixed == kFlexible;
    return m_scrollsDown || m_scrollsAcross || m_width.fixed == kAuto || m_height.fixed == kAuto ||
           (flexible && m_parent && m_parent->FollowsContent());
}

int CContainerUI::LengthIn(const Claim& claim, int room) {
    return Distribute({&claim, 1}, room).front();
}

RECT CContainerUI::PlaceInCell(const CControlUI& child, const RECT& cell, const Room& room) const {
    const RECT inner = Deflate(cell, Scale(child.m_padding));
    Claim across = child.WidthClaim(room.fitsWidth);
    across.givesWay &= !room.fitsWidth;
    // Width comes first because the claim for the height depends on it.
    const int width = LengthIn(across, Width(inner));
    const int height = LengthIn(child.HeightClaim(width, room.fitsHeight), Height(inner));
    // A child larger than its cell begins at the cell's edge: centring 140 in 100 would start at
    // -20 and push its left part out.
    return RectAt(inner.left + std::max(0, AlignedOffset(m_childAlign, Width(inner), width)),
                  inner.top + std::max(0, AlignedOffset(m_childVAlign, Height(inner), height)), width, height);
}

std::vector<RECT> CContainerUI::Arrange(Children children, const Room& room) const {
    std::vector<RECT> rects;
    // Each child gets the whole room, so they can lie over one another. Callers pair the rects
    // with the children by position.
    for (const CControlUI* child : children)
        rects.push_back(PlaceInCell(*child, {0, 0, room.width, room.height}, room));
    return rects;
}

std::vector<CControlUI*> CContainerUI::FlowChildren() const {
    std::vector<CControlUI*> children;
    for (const auto& child : m_children) {
        if (child->m_visible && !child->m_float)
            children.push_back(child.get());
    }
    return children;
}

// With the inset.
SIZE CContainerUI::ExtentOf(Children children, const std::vector<RECT>& rects) const {
    SIZE extent{};
    for (size_t i = 0; i < children.size(); ++i) {
        extent.cx = std::max(extent.cx, rects[i].right + Scale(children[i]->m_padding).right);
        extent.cy = std::max(extent.cy, rects[i].bottom + Scale(children[i]->m_padding).bottom);
    }
    const RECT inset = Scale(m_inset);
    return {extent.cx + inset.left + inset.right, extent.cy + inset.top + inset.bottom};
}

int CContainerUI::ContentWidth() const {
    const std::vector<CControlUI*> children = FlowChildren();
    // Measured in a room of no width: with fitsWidth set the claims do not give way, so what comes
    // out is the content's own width.
    return ExtentOf(children, Arrange(children, {.fitsWidth = true})).cx;
}

int CContainerUI::ContentHeight(int width) const {
    const std::vector<CControlUI*> children = FlowChildren();
    const RECT inset = Scale(m_inset);
    const Room room{.width = width - inset.left - inset.right, .fitsWidth = m_scrollsAcross, .fitsHeight = true};
    return PinnedHeight(width) + ExtentOf(children, Arrange(children, room)).cy;
}

int CContainerUI::PinnedHeight(int width) const {
    return m_pinned && m_pinned->m_visible ? LengthIn(m_pinned->HeightClaim(width, true), 0) : 0;
}

RECT CContainerUI::FloatRect(const CControlUI& child) const {
    const RECT room = Deflate({0, 0, Width(m_pos), Height(m_pos)}, Scale(child.m_padding));
    const POINT offset = Scale(child.m_fixedXY);
    Claim across = child.WidthClaim(false);
    across.givesWay = false;
    const int width = LengthIn(across, Width(room) - offset.x);
    const int height = LengthIn(child.HeightClaim(width, false), Height(room) - offset.y);
    // The offset points inward from the side aligned to. In a room 300 wide, a child of 50 aligned
    // to the end with an offset of 10 has its left edge at 300 - 50 - 10 = 240.
    return Offset(AlignedIn(room, {width, height}, child.m_floatAlign, child.m_floatVAlign),
                  child.m_floatAlign == Align::End ? -offset.x : offset.x,
                  child.m_floatVAlign == Align::End ? -offset.y : offset.y);
}

void CContainerUI::SetPos(const RECT& rect) {
    const bool resized = Width(rect) != Width(m_pos) || Height(rect) != Height(m_pos);
    const bool moved = !SameRect(rect, m_pos);
    CControlUI::SetPos(rect);
    // Cleared before the work, so that a change made during it marks the layout again and is not
    // lost.
    const bool dirty = std::exchange(m_layoutDirty, false);
    if (dirty || resized)
        Rearrange();
    // A pure move needs no new slots, since they are relative to the container; a resize counts as
    // moved too.
    if (dirty || moved)
        PlaceChildren();
}

void CContainerUI::Rearrange() {
    m_pinnedHeight = PinnedHeight(Width(m_pos));
    const RECT inner = GetClientPos();
    // A container that was given its content's height must hand each child the height that it was measured with.
    const bool sizedByContent =
        m_height.fixed == kAuto || (m_height.fixed == kFlexible && m_parent && m_parent->m_fitsHeight);
    m_fitsHeight = m_scrollsDown || sizedByContent;
    // An auto width that was cut short no longer fits: content of 400 in 300 makes the children
    // give way.
    const bool fitsWidth = m_scrollsAcross || (m_width.fixed == kAuto && ContentWidth() <= Width(m_pos));
    const std::vector<CControlUI*> flow = FlowChildren();
    const std::vector<RECT> rects = Arrange(flow, {Width(inner), Height(inner), fitsWidth, m_fitsHeight});

    m_slots.clear();
    auto rect = rects.begin();
    for (const auto& child : m_children) {
        // The rects cover only visible children that do not float, in order, so rect advances for
        // just those; the two tests here must agree with FlowChildren.
        if (child->m_visible)
            m_slots.push_back({child.get(), child->m_float ? FloatRect(*child) : *rect++, child->m_float});
    }

    const SIZE extent = ExtentOf(flow, rects);
    const auto ranges = [this] { return std::pair(m_horizontalBar.Range(), m_verticalBar.Range()); };
    const auto before = ranges();
    m_horizontalBar.SetExtent(Width(Viewport()), m_scrollsAcross ? extent.cx : 0);
    m_verticalBar.SetExtent(Height(Viewport()), m_scrollsDown ? extent.cy : 0);
    if (ranges() != before)
        Invalidate();
}

void CContainerUI::PlaceChildren() {
    if (m_pinned)
        m_pinned->SetPos(RectAt(m_pos.left, m_pos.top, Width(m_pos), m_pinnedHeight));
    const RECT view = Viewport();
    const RECT inner = GetClientPos();
    // A row at 130 in the content, scrolled by 100 in an inner area that starts at 40, lands at 40
    // - 100 + 130 = 70.
    const POINT origin{inner.left - m_horizontalBar.Position(), inner.top - m_verticalBar.Position()};
    const bool scrolls = m_scrollsDown || m_scrollsAcross;

    std::vector<Slot> placed;
    for (const auto& [control, rect, floats] : m_slots) {
        const RECT place = floats ? Offset(rect, m_pos.left, m_pos.top) : Offset(rect, origin.x, origin.y);
        // Scrolled children out of view are not even positioned, which spares long lists work.
        // Without scrolling all are placed, and a float is in either case.
        if (floats || !scrolls || !IsEmpty(Intersect(place, view)))
            placed.push_back({control, place, floats});
    }
    for (CControlUI* child : std::exchange(m_inView, {})) {
        if (std::ranges::find(placed, child, &Slot::control) == placed.end()) {
            // Done before the mark and at the old position, so that the area it leaves is
            // repainted.
            child->Invalidate();
            child->m_culled = true;
        }
    }
    for (const Slot& slot : placed) {
        m_inView.push_back(slot.control);
        slot.control->SetPos(slot.rect);
        if (std::exchange(slot.control->m_culled, false))
            slot.control->Invalidate();
    }
}

void CContainerUI::DoEvent(const TEventUI& event) {
    if (event.type == EventType::ScrollWheel ? HandleWheel(event.wheelDelta) : HandleScrollBars(event))
        return;
    CControlUI::DoEvent(event);
}

bool CContainerUI::HandleWheel(int delta) {
    // Down takes precedence; the wheel moves across only if there is nothing to scroll down. At an
    // end the event still counts as handled.
    const bool down = m_verticalBar.Range() > 0;
    if (!down && m_horizontalBar.Range() == 0)
        return false;
    // A notch toward the user is -120, which with a scaled step of 60 gives +60, further down.
    const int distance = MulDiv(-delta, Scale(m_scrollStep), WHEEL_DELTA);
    SetScrollPos(
        {m_horizontalBar.Position() + (down ? 0 : distance), m_verticalBar.Position() + (down ? distance : 0)});
    return true;
}

bool CContainerUI::HandleScrollBars(const TEventUI& event) {
    if (!m_scrollsDown && !m_scrollsAcross)
        return false;
    const auto handle = [&](ScrollBar& bar) {
        const bool wasActive = bar.IsActive();
        const std::optional<int> position = bar.HandleMouse(event, Viewport(), GetDPI());
        if (bar.IsActive() != wasActive && m_manager)
            m_manager->Invalidate(bar.Track(Viewport(), GetDPI()));
        return position;
    };
    const std::optional<int> y = handle(m_verticalBar);
    // Once the vertical bar has answered with a position the other is not asked, so one event
    // moves one bar.
    const std::optional<int> x = y ? std::nullopt : handle(m_horizontalBar);
    if (x || y)
        SetScrollPos({x.value_or(m_horizontalBar.Position()), y.value_or(m_verticalBar.Position())});
    return x || y;
}

void CContainerUI::DoPaint(Canvas& canvas) {
    CControlUI::DoPaint(canvas);
    m_verticalBar.Paint(canvas, Viewport());
    m_horizontalBar.Paint(canvas, Viewport());
    DoPostPaint(canvas);
}

void CContainerUI::PaintBackground(Canvas& canvas) {
    // Skipped where a child covers the whole clip, since the background would only be drawn over.
    if (!ChildCovers(canvas.GetClip()))
        CControlUI::PaintBackground(canvas);
}

bool CContainerUI::Covers(const RECT& area) const {
    return CControlUI::Covers(area) || (m_visible && ChildCovers(area));
}

bool CContainerUI::ChildCovers(const RECT& area) const {
    // One child must cover the area alone; two halves do not count. With rounded clipping the
    // corners stay open, so no child can stand in for the background.
    return !m_clipsToRound && std::ranges::any_of(m_inView, [&](const CControlUI* child) {
        return SameRect(Intersect(Intersect(child->m_pos, ClipOf(*child)), area), area) && child->Covers(area);
    });
}

void CContainerUI::PaintContent(Canvas& canvas) {
    const Canvas::Clip corners(canvas, m_pos, m_clipsToRound ? GetScaledRadii() : CornerRadii());
    ForEachChildInView([&](CControlUI& child) {
        const Canvas::Clip clip(canvas, ClipOf(child));
        child.Paint(canvas);
    });
}

} // namespace ui
