// The control itself: its name and text, its place in the tree and in its window, its state, its size and place, and
// how its look is painted. Its attributes and its events have files of their own.
#include "uikit/controls/Control.h"

#include "base/Text.h"
#include "uikit/builder/DialogBuilder.h"
#include "uikit/layouts/Container.h"
#include "uikit/render/Canvas.h"
#include "uikit/window/PaintManager.h"

namespace ui {

CControlUI::CControlUI() = default;
CControlUI::~CControlUI() = default;

bool CControlUI::HasName(std::string_view name) const {
    return base::EqualsNoCase(m_name, name);
}

void CControlUI::SetText(std::string_view text) {
    // Setting the same text again costs neither a repaint nor a layout.
    if (m_text == text)
        return;
    m_text = text;
    ContentChanged();
}

HWND CControlUI::GetPaintWindow() const {
    return m_manager ? m_manager->GetPaintWindow() : nullptr;
}

CControlUI* CControlUI::Outer() const {
    return m_parent;
}

// A control holds itself; null is held by none.
bool CControlUI::Holds(const CControlUI* other) const {
    while (other && other != this)
        other = other->m_parent;
    return other != nullptr;
}

// Searches depth first, a control before its children. After a match the test is not called for
// the remaining siblings.
CControlUI* CControlUI::FindIf(const std::function<bool(CControlUI&)>& wanted) {
    CControlUI* found = wanted(*this) ? this : nullptr;
    if (!found)
        ForEachChild([&](CControlUI& child) { found = found ? found : child.FindIf(wanted); });
    return found;
}

void CControlUI::FailFind(std::string_view name) {
    // A page is a container around its layout's root; anything else lies inside one.
    const CControlUI* root = FindIf([this](CControlUI& control) {
        return !control.m_layoutName.empty() && (&control == this || (control.m_parent == this && m_name.empty()));
    });
    // Only when no layout was found at or directly below this control does the search go outwards,
    // to the nearest control that has a layout name.
    for (const CControlUI* outer = m_parent; outer && !root; outer = outer->m_parent)
        root = outer->m_layoutName.empty() ? nullptr : outer;
    const std::string quoted = "\"" + std::string(name) + "\"";
    // Searched by name alone, to tell a control of the wrong type from one that is missing.
    const CControlUI* other = TryFind(name);
    FailLayout({root ? root->m_layoutName : GetClass(), 0,
                other ? quoted + " is a " + other->GetClass() + ", which the code does not expect"
                      : "has no control " + quoted});
}

CControlUI* CControlUI::HitTest(POINT point) {
    // With the mouse disabled the control is passed over, and the point can reach what lies behind
    // it.
    return m_visible && m_mouseEnabled && Contains(m_pos, point) ? this : nullptr;
}

void CControlUI::Attach(CPaintManagerUI& manager) {
    if (m_manager)
        return;
    m_manager = &manager;
    m_graveyard = manager.m_graveyard;
    m_layoutDirty = true;
    // Children come before this control's DoInit, which therefore finds its whole subtree
    // attached.
    ForEachChild([&manager](CControlUI& child) { child.Attach(manager); });
    // Timers set without a window, or stopped by an earlier Detach, are started from the stored
    // list.
    for (const auto& [id, milliseconds] : m_timers)
        manager.StartTimer(*this, id, milliseconds);
    if (m_watchesLayout)
        manager.m_layoutWatchers.insert(this);
    // DoInit runs once in a control's life, even if it is detached and attached again.
    if (!std::exchange(m_initialised, true))
        DoInit();
}

void CControlUI::Detach() {
    if (!m_manager)
        return;
    ForEachChild([](CControlUI& child) { child.Detach(); });
    // Called while the manager is still set, because an override may need the window; a combo
    // closes its list here.
    OnDetach();
    // Stops the timers in the window but keeps m_timers for the next Attach.
    for (const auto& [id, milliseconds] : m_timers)
        m_manager->StopTimer(*this, id);
    // The manager holds plain pointers, so the control must leave the set before it can go away.
    m_manager->m_layoutWatchers.erase(this);
    m_manager = nullptr;
    m_hot = m_armed = false;
}

void CControlUI::EndLifetimes() {
    m_lifetime.End();
    ForEachChild([](CControlUI& child) { child.EndLifetimes(); });
}

void CControlUI::WatchLayout() {
    // Remembered for Attach, which registers the control when there is no window yet.
    m_watchesLayout = true;
    if (m_manager)
        m_manager->m_layoutWatchers.insert(this);
}

bool CControlUI::IsShown() const {
    return m_visible && (!m_parent || m_parent->IsShown());
}

void CControlUI::SetVisible(bool visible) {
    if (m_visible == visible)
        return;
    // Must come before the change: a hidden control has an empty visible rectangle, and its old
    // place would not be repainted.
    Invalidate();
    m_visible = visible;
    NeedParentUpdate();
    // The focus may lie on any control inside this one, and must not stay on something hidden.
    if (!visible && m_manager && Holds(m_manager->GetFocus()))
        m_manager->SetFocus(nullptr);
}

void CControlUI::SetEnabled(bool enabled) {
    SetLookValue(m_enabled, enabled);
    // IsFocused() is true only with a manager, which is why the pointer needs no test of its own.
    if (!enabled && IsFocused())
        m_manager->SetFocus(nullptr);
}

bool CControlUI::IsFocused() const {
    return m_manager && m_manager->GetFocus() == this;
}

void CControlUI::SetFocus() {
    if (m_manager && m_enabled)
        m_manager->SetFocus(this);
}

void CControlUI::SetSelected(bool selected) {
    SetLookValue(m_selected, selected);
}

void CControlUI::SetHot(bool hot) {
    m_hot = hot;
    // The pointer enters every container around a control; most look the same and must not be repainted whole.
    if (m_clickable || m_looks.Has(State::Hot) || m_looks.Has(State::SelectedHot))
        Invalidate();
}

StateFlags CControlUI::GetStateFlags() const {
    return {m_enabled, m_selected, IsPushed(), IsFocused() && m_manager->IsFocusVisible(), m_hot};
}

bool CControlUI::IsInteractive() const {
    return m_clickable || m_tabStop || m_menuUsed || m_hoverNotify || m_cursor != Cursor::Inherit ||
           !m_toolTip.text.empty();
}

void CControlUI::SetLayoutValue(int& field, int value) {
    if (std::exchange(field, value) != value)
        NeedParentUpdate();
}

void CControlUI::SetPadding(const RECT& padding) {
    m_padding = padding;
    NeedParentUpdate();
}

void CControlUI::SetFloat(bool floats) {
    m_float = floats;
    NeedParentUpdate();
}

void CControlUI::SetFixedXY(POINT offset) {
    m_fixedXY = offset;
    NeedParentUpdate();
}

// A side without a positive length keeps its former setting: {10, 20, 10, 60} places the control
// at 10, 20 and sets the height to 40, but leaves the width alone.
void CControlUI::SetFixedPos(const RECT& rect) {
    SetFixedXY({rect.left, rect.top});
    if (Width(rect) > 0)
        SetFixedWidth(Width(rect));
    if (Height(rect) > 0)
        SetFixedHeight(Height(rect));
}

RECT CControlUI::GetScreenPos() const {
    POINT origin{};
    ClientToScreen(GetPaintWindow(), &origin);
    return Offset(m_pos, origin.x, origin.y);
}

RECT CControlUI::GetVisibleRect() const {
    RECT rect = m_pos;
    // Starts with the control itself and goes up to the root, cutting the rectangle to what each
    // parent lets through. One hidden or culled control on the way makes it empty.
    for (const CControlUI* control = this; control; control = control->m_parent) {
        if (!control->m_visible || control->m_culled)
            return {};
        if (control->m_parent)
            rect = Intersect(rect, control->m_parent->ClipOf(*control));
    }
    return rect;
}

void CControlUI::SetPos(const RECT& rect) {
    if (SameRect(rect, m_pos))
        return;
    // Both places need repainting: the one left, then the one taken.
    Invalidate();
    m_pos = rect;
    Invalidate();
}

// The content is passed as a function because measuring it is needed only for an automatic length
// or with fitContent. A maximum of 0 means no limit.
Claim CControlUI::ClaimOf(const Extent& extent, bool fitContent, const std::function<int()>& content) const {
    Claim claim{.min = Scale(extent.min), .max = extent.max > 0 ? Scale(extent.max) : INT_MAX};
    if (extent.fixed > 0) {
        // A length of 1 is a hairline and goes through ScaleLine, as borders do.
        claim.length = extent.fixed == 1 ? GetDPI().ScaleLine(1) : Scale(extent.fixed);
    } else if (extent.fixed == kAuto) {
        claim.length = content();
    } else {
        claim.weight = m_weight;
        // Raises the minimum to the content, but not above the maximum: with limits of 50 and 200,
        // content of 300 gives a minimum of 200.
        if (fitContent)
            claim.min = std::max(claim.min, std::min(content(), claim.max));
    }
    return claim;
}

Claim CControlUI::WidthClaim(bool fitContent) const {
    Claim claim = ClaimOf(m_width, fitContent, [this] { return ContentWidth(); });
    // Only an automatic width is marked in this way; fixed and flexible widths are not.
    claim.givesWay = m_width.fixed == kAuto;
    return claim;
}

Claim CControlUI::HeightClaim(int width, bool fitContent) const {
    // The content's height can depend on the width, so the caller must have settled the width
    // first.
    return ClaimOf(m_height, fitContent, [this, width] { return ContentHeight(width); });
}

CDPI CControlUI::GetDPI() const {
    // Outside a window a default CDPI is used, so lengths measured before Attach may change
    // afterwards.
    return m_manager ? m_manager->GetDPI() : CDPI();
}

void CControlUI::SetBorderSize(int size) {
    m_borderSize = Margins(size);
    Invalidate();
}

void CControlUI::SetBorderRound(int radius) {
    m_radii = CornerRadii::All(radius);
    Invalidate();
}

void CControlUI::SetImage(ImageRef& field, std::string_view image) {
    ParseValue(image, field);
    Invalidate();
}

int CControlUI::GetImageScaleValue(float scale) {
    // Rounds up to whole hundreds of DPI and keeps the result from 1 to 4. Scale 1.0 gives (96 +
    // 99) / 100 = 1, 1.25 gives 219 / 100 = 2, and 2.25 gives 315 / 100 = 3.
    return std::clamp((static_cast<int>(scale * USER_DEFAULT_SCREEN_DPI) + 99) / 100, 1, 4);
}

void CControlUI::Invalidate() const {
    if (m_manager)
        m_manager->Invalidate(GetVisibleRect());
}

void CControlUI::NeedUpdate() {
    Invalidate();
    NeedParentUpdate();
}

void CControlUI::NeedParentUpdate() {
    // Marks the whole path up to the root, for the layout starts above this control. The marks are
    // set even without a window.
    for (CControlUI* control = this; control; control = control->m_parent)
        control->m_layoutDirty = true;
    if (m_manager)
        m_manager->RequestLayout();
}

void CControlUI::ContentChanged() {
    Invalidate();
    // A new layout is asked for only when the content can change a size: through an automatic
    // side, or a flexible one in a parent that follows its content. A control with two fixed sides
    // is just repainted.
    const bool followsContent = m_width.fixed == kAuto || m_height.fixed == kAuto;
    const bool flexible = m_width.fixed == kFlexible || m_height.fixed == kFlexible;
    if (followsContent || (flexible && m_parent && m_parent->FollowsContent()))
        NeedParentUpdate();
}

void CControlUI::Paint(Canvas& canvas) {
    if (!m_visible || IsEmpty(Intersect(m_pos, canvas.GetClip())))
        return;
    // Lasts until the end of the function, and keeps the overrides of DoPaint within the control.
    const Canvas::Clip clip(canvas, m_pos);
    DoPaint(canvas);
}

bool CControlUI::Covers(const RECT& area) const {
    // The intersection equals the area just when the area lies wholly inside the control.
    return m_visible && CoversBackground() && SameRect(Intersect(m_pos, area), area);
}

void CControlUI::DoPaint(Canvas& canvas) {
    // The order is the stacking: content covers the background, and the border lies over both.
    PaintBackground(canvas);
    PaintContent(canvas);
    PaintBorder(canvas);
}

void CControlUI::PaintBackground(Canvas& canvas) {
    const Color color = CurrentLook(&Look::bkColor).value_or(0);
    // The second colour belongs to the basic background; a state with a different colour is filled
    // with that alone.
    canvas.Fill(m_pos, color, GetScaledRadii(), color == GetBkColor() ? m_bkColor2 : 0);
    const ImageRef stateImage = CurrentLook(&Look::image);
    if (!m_bkImage && !stateImage)
        return;
    // Images are cut to the rounded corners, and the clip is set up only when there is one to
    // draw. The state's image lies over the background image.
    const Canvas::Clip corners(canvas, m_pos, GetScaledRadii());
    DrawImage(canvas, m_bkImage);
    DrawImage(canvas, stateImage);
}

void CControlUI::PaintBorder(Canvas& canvas) {
    const Color color = CurrentLook(&Look::borderColor).value_or(0);
    if (AlphaOf(color) == 0)
        return;
    const CDPI dpi = GetDPI();
    const RECT& size = m_borderSize;
    // Four equal sides can be stroked along the rounded outline; unequal ones are filled as
    // straight strips.
    if (SameRect(size, Margins(size.left)))
        return canvas.Stroke(m_pos, dpi.ScaleLine(size.left), color, GetScaledRadii());
    const RECT inner = Deflate(m_pos, {dpi.ScaleLine(size.left), dpi.ScaleLine(size.top), dpi.ScaleLine(size.right),
                                       dpi.ScaleLine(size.bottom)});
    canvas.Fill({m_pos.left, m_pos.top, m_pos.right, inner.top}, color);
    canvas.Fill({m_pos.left, inner.bottom, m_pos.right, m_pos.bottom}, color);
    // The side strips run only between the upper and lower ones. Overlapping corners would show
    // darker in a translucent colour.
    canvas.Fill({m_pos.left, inner.top, inner.left, inner.bottom}, color);
    canvas.Fill({inner.right, inner.top, m_pos.right, inner.bottom}, color);
}

void CControlUI::DrawImage(Canvas& canvas, const ImageRef& image) const {
    if (image)
        canvas.DrawImage(image->spec, m_pos, m_module);
}

Color CControlUI::BackdropColor() const {
    // Lays each background colour over that of the parent, up to the root, which lies on white.
    // Images are not taken into account.
    return Over(Premultiply(CurrentLook(&Look::bkColor).value_or(0)), m_parent ? m_parent->BackdropColor() : kWhite);
}

} // namespace ui
