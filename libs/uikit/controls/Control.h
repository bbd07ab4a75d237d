// The base of all controls: a rectangle with a look, a place in its parent, and events. UI thread.
//
// Sizes given to setters are unscaled pixels; GetPos and the points of events are device pixels of the client area.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Lifetime.h"
#include "uikit/Dpi.h"
#include "uikit/Events.h"
#include "uikit/builder/Attributes.h"
#include "uikit/controls/Looks.h"
#include "uikit/layouts/Distribute.h"
#include "uikit/render/Fonts.h"
#include "uikit/render/RenderEngine.h"

namespace ui {

class Canvas;
class CContainerUI;
class CPaintManagerUI;

// Removed controls wait here until no handler of their window is running; a running handler shares its ownership.
using Graveyard = std::vector<std::unique_ptr<CControlUI>>;

// For a width or height: share what is left, or fit the content.
inline constexpr int kFlexible = 0;
inline constexpr int kAuto = -1;

// The numbers are those of the system's cursors.
enum class Cursor {
    Inherit = 0,
    Arrow = 32512,
    IBeam = 32513,
    SizeNwSe = 32642,
    SizeNeSw,
    SizeWe,
    SizeNs,
    SizeAll,
    No = 32648,
    Hand
};

// Sizes are unscaled; 0 for a size or colour means the default.
struct tagTToolTipInfo {
    std::string text;
    int width = 0;
    int height = 0;
    Color bkColor = 0;
    Color textColor = 0;
    int font = kDefaultFont;
    std::string bkImage;
};

class UIKIT_API CControlUI {
public:
    using NotifyHandler = std::function<void(const TNotifyUI&)>;
    // True keeps the event from the control.
    using EventHandler = std::function<bool(const TEventUI&)>;

    CControlUI();
    virtual ~CControlUI();
    CControlUI(const CControlUI&) = delete;
    CControlUI& operator=(const CControlUI&) = delete;

    // The kit's element that this control is or derives from, such as "Button". Only the kit overrides it.
    virtual std::string_view GetKind() const { return "Control"; }
    virtual std::string GetClass() const { return std::string(GetKind()) + "UI"; }
    virtual void* GetInterface(std::string_view name) { return name == GetClass() ? this : nullptr; }
    // False when the name (lower case) is unknown or the value unusable. "style" applies named styles.
    virtual bool SetAttribute(std::string_view name, std::string_view value);
    // The style sheet's <Default> for this kind. Layouts, Make and Emplace apply it.
    void ApplyDefaults();
    // Dead once the control is removed.
    base::LifetimeToken Token() const { return m_lifetime.Token(); }

    const std::string& GetName() const { return m_name; }
    void SetName(std::string_view name) { m_name = name; }
    bool HasName(std::string_view name) const;
    template <class T>
    bool Is() const {
        if constexpr (std::is_same_v<T, CControlUI>)
            return true;
        else
            return dynamic_cast<const T*>(this) != nullptr;
    }
    const std::string& GetText() const { return m_text; }
    virtual void SetText(std::string_view text);
    // What a reader sees: no markup, and nothing of a password.
    virtual std::string GetShownText() const { return m_text; }
    INT_PTR GetTag() const { return m_tag; }
    void SetTag(INT_PTR tag) { m_tag = tag; }
    const std::string& GetUserData() const { return m_userData; }
    void SetUserData(std::string_view data) { m_userData = data; }
    void AddCustomAttribute(std::string_view name, std::string_view value);
    // Empty when it is not set.
    std::string GetCustomAttribute(std::string_view name) const;

    // The tree.

    // Null until the control is part of a window.
    CPaintManagerUI* GetManager() const { return m_manager; }
    HWND GetPaintWindow() const;
    CContainerUI* GetParent() const { return m_parent; }
    // Whether `other` is this control or lies inside it.
    bool Holds(const CControlUI* other) const;
    virtual void ForEachChild(const std::function<void(CControlUI&)>& /*visit*/) const {}
    // Depth first, beginning with this control.
    CControlUI* FindIf(const std::function<bool(CControlUI&)>& wanted);
    // The first T of that name inside this control, or null.
    template <class T = CControlUI>
    T* TryFind(std::string_view name) {
        return static_cast<T*>(
            FindIf([name](CControlUI& control) { return control.HasName(name) && control.Is<T>(); }));
    }
    // Never null: throws LayoutError, naming the layout, when there is none.
    template <class T = CControlUI>
    T* Find(std::string_view name) {
        T* found = TryFind<T>(name);
        if (!found)
            FailFind(name);
        return found;
    }
    // The innermost control at the point that takes the pointer.
    virtual CControlUI* HitTest(POINT point);

    // State.

    // The control's own flag; IsShown also asks its ancestors.
    bool IsVisible() const { return m_visible; }
    bool IsShown() const;
    virtual void SetVisible(bool visible);
    // Children do not inherit it.
    bool IsEnabled() const { return m_enabled; }
    virtual void SetEnabled(bool enabled);
    bool IsMouseEnabled() const { return m_mouseEnabled; }
    void SetMouseEnabled(bool enabled) { m_mouseEnabled = enabled; }
    bool IsTabStop() const { return m_tabStop; }
    void SetTabStop(bool stop) { m_tabStop = stop; }
    bool IsClickable() const { return m_clickable; }
    void SetClickable(bool clickable) { m_clickable = clickable; }
    void SetHoverNotify(bool notify) { m_hoverNotify = notify; }
    void SetContextMenuUsed(bool used) { m_menuUsed = used; }
    bool IsHot() const { return m_hot; }
    bool IsPushed() const { return m_armed && m_hot; }
    bool IsFocused() const;
    void SetFocus();
    bool IsSelected() const { return m_selected; }
    // Shows the selected look. Options and list rows do more.
    virtual void SetSelected(bool selected);

    // Size and place.

    int GetFixedWidth() const { return m_width.fixed; }
    int GetFixedHeight() const { return m_height.fixed; }
    // A number, kFlexible or kAuto.
    void SetFixedWidth(int width) { SetLayoutValue(m_width.fixed, width); }
    void SetFixedHeight(int height) { SetLayoutValue(m_height.fixed, height); }
    void SetMinWidth(int width) { SetLayoutValue(m_width.min, width); }
    void SetMaxWidth(int width) { SetLayoutValue(m_width.max, width); }
    void SetMinHeight(int height) { SetLayoutValue(m_height.min, height); }
    void SetMaxHeight(int height) { SetLayoutValue(m_height.max, height); }
    void SetWeight(int weight) { SetLayoutValue(m_weight, std::max(weight, 1)); }
    const RECT& GetPadding() const { return m_padding; }
    void SetPadding(const RECT& padding);
    bool IsFloat() const { return m_float; }
    void SetFloat(bool floats);
    POINT GetFixedXY() const { return m_fixedXY; }
    void SetFixedXY(POINT offset);
    // A floating control's offset and size at once.
    void SetFixedPos(const RECT& rect);

    // Out of date while the control is hidden or scrolled out of view.
    const RECT& GetPos() const { return m_pos; }
    RECT GetScreenPos() const;
    // What the ancestors leave visible of it; empty when nothing is.
    RECT GetVisibleRect() const;
    // For layouts to call; override it to follow the control's place.
    virtual void SetPos(const RECT& rect);
    // What the control asks of its parent, in device pixels. With `fitContent`, a flexible one wants at least its
    // content.
    Claim WidthClaim(bool fitContent) const;
    Claim HeightClaim(int width, bool fitContent) const;

    CDPI GetDPI() const;
    template <class T>
    T Scale(const T& value) const {
        return GetDPI().Scale(value);
    }
    template <class T>
    T DivScale(const T& value) const {
        return GetDPI().DivScale(value);
    }

    // Look. A getter gives what was set for that state, or 0.

    Color GetBkColor(State state = State::Normal) const { return m_looks[state].bkColor.value_or(0); }
    void SetBkColor(Color color, State state = State::Normal) { SetLookValue(m_looks[state].bkColor, color); }
    void SetBkColor2(Color color) { SetLookValue(m_bkColor2, color); }
    Color GetBorderColor(State state = State::Normal) const { return m_looks[state].borderColor.value_or(0); }
    void SetBorderColor(Color color, State state = State::Normal) { SetLookValue(m_looks[state].borderColor, color); }
    Color GetTextColor(State state = State::Normal) const { return m_looks[state].textColor.value_or(0); }
    void SetTextColor(Color color, State state = State::Normal) { SetLookValue(m_looks[state].textColor, color); }
    void SetBorderSize(int size);
    void SetBorderRound(int radius);
    std::string_view GetBkImage() const { return m_bkImage ? std::string_view(m_bkImage->text) : std::string_view(); }
    void SetBkImage(std::string_view image) { SetImage(m_bkImage, image); }
    void SetStateImage(std::string_view image, State state = State::Normal) { SetImage(m_looks[state].image, image); }
    void SetCursor(Cursor cursor) { m_cursor = cursor; }
    // Where images named "#id" come from.
    void setInstance(HMODULE module) { m_module = module; }

    const std::string& GetToolTip() const { return m_toolTip.text; }
    void SetToolTip(std::string_view text) { m_toolTip.text = text; }
    int GetToolTipWidth() const { return Scale(m_toolTip.width); }
    void SetToolTipWidth(int width) { m_toolTip.width = width; }
    int GetToolTipHeight() const { return Scale(m_toolTip.height); }
    void SetToolTipHeight(int height) { m_toolTip.height = height; }
    int GetToolTipFont() const { return m_toolTip.font; }
    void SetToolTipFont(int font) { m_toolTip.font = font; }
    Color GetTipBkColor() const { return m_toolTip.bkColor; }
    void SetTipBkColor(Color color) { m_toolTip.bkColor = color; }
    Color GetTipTextColor() const { return m_toolTip.textColor; }
    void SetTipTextColor(Color color) { m_toolTip.textColor = color; }
    const std::string& GetToolTipBkImage() const { return m_toolTip.bkImage; }
    void SetToolTipBkImage(std::string_view image) { m_toolTip.bkImage = image; }
    const tagTToolTipInfo& GetToolTipInfo() const { return m_toolTip; }

    static ImageMultiple GetImageMultipleValue(int dpiPercent) { return CRenderEngine::MultipleFor(dpiPercent); }
    // Which multiple, 1 to 4, to ask a server for at a DPI factor.
    static int GetImageScaleValue(float scale);

    // Events and notifications. Handlers run before the window's Notify, and may remove the control.

    void OnNotify(NotifyHandler handler) { m_notifyHandlers.push_back(std::move(handler)); }
    void On(NotifyType type, NotifyHandler handler);
    void On(NotifyType type, std::function<void()> handler);
    void OnClick(std::function<void()> handler) { On(NotifyType::Click, std::move(handler)); }
    void OnEvent(EventHandler handler) { m_eventHandlers.push_back(std::move(handler)); }
    void SendNotify(NotifyType type, WPARAM wParam = 0, LPARAM lParam = 0);
    // The event handlers, then DoEvent.
    void Event(const TEventUI& event);
    // What a click does; false when the control is disabled or hidden.
    virtual bool Activate();
    // Sends Timer until it is killed; runs while the control is in a window.
    void SetTimer(UINT id, UINT milliseconds);
    void KillTimer(UINT id);

    // Painting and layout, both deferred.

    void Invalidate() const;
    // Lays the content out again and repaints.
    void NeedUpdate();
    void NeedParentUpdate();
    // DoPaint, clipped to the control.
    void Paint(Canvas& canvas);
    // True while DoPaint covers every pixel opaquely: what lies beneath is then not painted.
    virtual bool CoversBackground() const { return false; }
    // Whether this control, or one inside it, hides all of the area in that way.
    virtual bool Covers(const RECT& area) const;

    // For the builder.
    virtual bool AddFromLayout(std::unique_ptr<CControlUI> /*child*/) { return false; }
    virtual bool FinishFromLayout() { return true; }
    void SetLayoutName(std::string name) { m_layoutName = std::move(name); }

protected:
    // Once, when the control and its children have joined a window.
    virtual void DoInit() {}
    // Acts as a button when clickable. Passes other mouse and key events to the parent.
    virtual void DoEvent(const TEventUI& event);
    virtual void DoPaint(Canvas& canvas);
    virtual void PaintBackground(Canvas& canvas);
    // Between the background and the border.
    virtual void PaintContent(Canvas& /*canvas*/) {}
    virtual void PaintBorder(Canvas& canvas);
    // For width or height "auto", in device pixels.
    virtual int ContentWidth() const { return 0; }
    virtual int ContentHeight(int /*width*/) const { return 0; }
    virtual Cursor CursorAt(POINT /*point*/) const { return m_enabled ? m_cursor : Cursor::Inherit; }
    // Whether a press here is the control's and does not drag the window by its caption.
    virtual bool IsInteractive() const;
    virtual StateFlags GetStateFlags() const;
    // Whether key events with Alt stay with the control.
    virtual bool TakesSystemKeys() const { return false; }
    // The child window that types for this control while it has the focus.
    virtual HWND GetNativeWindow() const { return nullptr; }
    // For controls that carry a child window: after WatchLayout, called after each layout; follow GetVisibleRect.
    virtual void OnLayoutDone() {}
    void WatchLayout();
    // The control is leaving its window.
    virtual void OnDetach() {}

    template <class Part>
    Part CurrentLook(Part Look::*part) const {
        return m_looks.Resolve(part, GetStateFlags());
    }
    Looks& GetLooks() { return m_looks; }
    const Looks& GetLooks() const { return m_looks; }
    CornerRadii GetScaledRadii() const { return Scale(m_radii); }
    void DrawImage(Canvas& canvas, const ImageRef& image) const;
    void SetImage(ImageRef& field, std::string_view image);
    // After a change of what the control shows; lays out again if its size follows its content.
    void ContentChanged();
    // The flat colour that this control and its ancestors paint beneath its content.
    Color BackdropColor() const;
    // Keeps removed controls, this one too, from being destroyed for as long as the result lives.
    std::shared_ptr<Graveyard> HoldRemoved() const { return m_graveyard.lock(); }

    template <class Field, class Value>
    void SetLookValue(Field& field, const Value& value) {
        if (std::exchange(field, value) != value)
            Invalidate();
    }

private:
    friend class CContainerUI;
    friend class CPaintManagerUI;
    friend class InputRouter;

    struct Extent {
        int fixed = kFlexible;
        int min = 0;
        int max = 0; // 0: none
    };

    CControlUI* Outer() const;
    void Attach(CPaintManagerUI& manager);
    void Detach();
    void EndLifetimes();
    void SetHot(bool hot);
    void SetLayoutValue(int& field, int value);
    bool SetPlacementAttribute(std::string_view name, std::string_view value);
    bool ApplyStyles(std::string_view names);
    bool HandleAsButton(const TEventUI& event);
    Claim ClaimOf(const Extent& extent, bool fitContent, const std::function<int()>& content) const;
    [[noreturn]] void FailFind(std::string_view name);

    CPaintManagerUI* m_manager = nullptr;
    CContainerUI* m_parent = nullptr;
    std::weak_ptr<Graveyard> m_graveyard;
    base::Lifetime m_lifetime;

    std::string m_name;
    std::string m_text;
    std::string m_userData;
    std::string m_layoutName; // on the root of a layout
    INT_PTR m_tag = 0;
    std::map<std::string, std::string> m_customAttributes;

    RECT m_pos{};
    Extent m_width;
    Extent m_height;
    int m_weight = 1;
    RECT m_padding{};
    POINT m_fixedXY{};
    Align m_floatAlign = Align::Start;
    Align m_floatVAlign = Align::Start;

    Looks m_looks;
    Color m_bkColor2 = 0;
    ImageRef m_bkImage;
    RECT m_borderSize{};
    CornerRadii m_radii;
    Cursor m_cursor = Cursor::Inherit;
    HMODULE m_module = nullptr;
    tagTToolTipInfo m_toolTip;

    std::vector<NotifyHandler> m_notifyHandlers;
    std::vector<EventHandler> m_eventHandlers;
    std::map<UINT, UINT> m_timers; // id to milliseconds

    bool m_visible = true;
    bool m_enabled = true;
    bool m_mouseEnabled = true;
    bool m_tabStop = false;
    bool m_clickable = false;
    bool m_hoverNotify = false;
    bool m_menuUsed = false;
    bool m_float = false;
    bool m_selected = false;
    bool m_hot = false;
    bool m_armed = false;  // pressed and not yet released
    bool m_culled = false; // scrolled out of its parent's view
    bool m_layoutDirty = true;
    bool m_watchesLayout = false;
    bool m_initialised = false;
};

// A control made in code, with the style sheet's defaults for its kind.
template <class T, class... Arguments>
std::unique_ptr<T> Make(Arguments&&... arguments) {
    auto control = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    control->ApplyDefaults();
    return control;
}

} // namespace ui
