/*
 * Turns a window's mouse, keyboard and focus messages into events for its controls. It keeps
 * pointers to the control under the pointer, the pressed one, the focused one and the one to focus
 * again later; Forget clears them when a control goes away. A mouse message first updates the
 * layout and the hover, then moves, presses or releases. Event handlers can change these pointers
 * or end the router itself, so methods check a lifetime token and read the members again after
 * sending. An empty result from HandleMessage leaves the message to the caller.
 */
#include "uikit/window/InputRouter.h"

#include <windowsx.h>

#include "uikit/controls/Edit.h"
#include "uikit/layouts/Container.h"
#include "uikit/window/PaintManager.h"
#include "uikit/window/ToolTip.h"

namespace ui {
namespace {

constexpr UINT kToolTipDelayMs = 500;

// The search starts with the control itself and gives null if no ancestor matches.
template <class Wanted>
CControlUI* Nearest(CControlUI* control, Wanted wanted) {
    while (control && !wanted(*control))
        control = control->GetParent();
    return control;
}

bool TakesFocus(const CControlUI& control) {
    return control.IsTabStop() && control.IsEnabled() && control.IsShown();
}

// A tooltip set on the control or its nearest ancestor wins. Failing that, a label whose text is
// cut shows it in full; this looks at the hot control alone, and edits are left out.
std::optional<tagTToolTipInfo> ToolTipOf(CControlUI* hot) {
    const CControlUI* owner = Nearest(hot, [](const CControlUI& control) {
        return !control.GetToolTip().empty() || !control.GetToolTipBkImage().empty();
    });
    if (owner)
        return owner->GetToolTipInfo();
    const auto* label = dynamic_cast<const CLabelUI*>(hot);
    if (label && !dynamic_cast<const CEditUI*>(hot) && label->IsTextCut())
        return tagTToolTipInfo{label->GetShownText()};
    return std::nullopt;
}

} // namespace

InputRouter::InputRouter(CPaintManagerUI& manager) : m_manager(manager) {}
InputRouter::~InputRouter() = default;

HWND InputRouter::Window() const {
    return m_manager.GetPaintWindow();
}

// Wheel and non-client messages carry screen coordinates. The macros keep the sign, which matters
// on a monitor left of or above the main one.
POINT InputRouter::FromScreen(LPARAM point) const {
    POINT client{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
    ScreenToClient(Window(), &client);
    return client;
}

void InputRouter::Send(CControlUI* target, EventType type) const {
    if (target)
        target->Event({type, m_mouse});
}

std::optional<LRESULT> InputRouter::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_RBUTTONUP:
        return HandleMouse(message, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_MOUSEWHEEL:
        HideToolTip();
        if (CControlUI* target = m_manager.FindControl(m_mouse = FromScreen(lParam)))
            target->Event(
                {.type = EventType::ScrollWheel, .point = m_mouse, .wheelDelta = GET_WHEEL_DELTA_WPARAM(wParam)});
        return 0;
    case WM_MOUSELEAVE:
        Leave();
        return 0;
    case WM_CAPTURECHANGED:
        // Another window took the capture, so the press ends without a ButtonUp. The pointer is
        // cleared first, so the handler sees no press.
        if (reinterpret_cast<HWND>(lParam) != Window())
            Send(std::exchange(m_pressed, nullptr), EventType::CaptureLost);
        return 0;
    case WM_NCLBUTTONDOWN:
        // Dragging the window leaves the caret where it is, but closes a combo's list.
        if (m_focus && !m_focus->GetNativeWindow())
            SetFocus(nullptr);
        break;
    case WM_NCLBUTTONDBLCLK:
        // The control in the caption hears of the double click, and the message still goes on to
        // the caller.
        if (wParam == HTCAPTION)
            Send(m_manager.FindControl(m_mouse = FromScreen(lParam)), EventType::DblClick);
        break;
    case WM_SETCURSOR:
        if (reinterpret_cast<HWND>(wParam) == Window() && LOWORD(lParam) == HTCLIENT && UpdateCursor())
            return TRUE;
        break;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
        return HandleKey(message, static_cast<UINT>(wParam));
    case WM_SETFOCUS:
        // Takes up the focus that OnFocusLost put aside, or that SetFocus held back while the
        // window was hidden.
        if (m_focusToResume && m_focusToResume->IsShown() && m_focusToResume->IsEnabled())
            SetFocus(m_focusToResume);
        else
            FocusNativeWindow();
        break;
    case WM_KILLFOCUS:
        OnFocusLost(reinterpret_cast<HWND>(wParam));
        break;
    case WM_ENABLE:
    case WM_SHOWWINDOW:
        // Disabled or hidden: the hover ends here without waiting for WM_MOUSELEAVE.
        if (!wParam) {
            m_mouseInside = false;
            Hover(nullptr);
        }
        break;
    default:
        break;
    }
    return std::nullopt;
}

std::optional<LRESULT> InputRouter::HandleMouse(UINT message, POINT point) {
    const base::LifetimeToken self = m_lifetime.Token();
    m_mouse = point;
    // The system drops the tracking once it has sent WM_MOUSELEAVE, so it is asked for again on
    // each move and on whatever message first finds the pointer inside.
    if (!std::exchange(m_mouseInside, true) || message == WM_MOUSEMOVE) {
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, Window(), 0};
        TrackMouseEvent(&track);
    }
    // FindControl needs current positions, so the layout comes before any hit test.
    m_manager.UpdateLayout();
    RefreshHover();
    if (!self.Alive())
        return 0;
    if (message != WM_MOUSEMOVE)
        HideToolTip();
    if (message == WM_MOUSEMOVE)
        Move();
    else if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK)
        Press(message == WM_LBUTTONDOWN ? EventType::ButtonDown : EventType::DblClick);
    else if (message == WM_LBUTTONUP)
        Release();
    else
        Send(m_manager.FindControl(point), message == WM_RBUTTONUP ? EventType::RButtonUp : EventType::RButtonDown);
    return 0;
}

void InputRouter::Move() {
    const base::LifetimeToken self = m_lifetime.Token();
    // During a press the pressed control gets the moves, even those outside it.
    Send(m_pressed ? m_pressed : m_hot, EventType::MouseMove);
    // WM_SETCURSOR came before this move was known.
    if (self.Alive() && !m_pressed)
        UpdateCursor();
}

// The second press of a double click arrives as DblClick instead of ButtonDown, and Release still
// follows it with a ButtonUp.
void InputRouter::Press(EventType type) {
    const base::LifetimeToken self = m_lifetime.Token();
    m_pressed = m_manager.FindControl(m_mouse);
    // A click where neither the control nor an ancestor takes the focus clears it. The window
    // itself then takes the keyboard below.
    SetFocus(Nearest(m_pressed, TakesFocus));
    if (self.Alive() && !m_focus)
        FocusNativeWindow();
    // m_pressed is read again because a focus handler may have removed that control, and Forget
    // then clears it.
    if (!self.Alive() || !m_pressed)
        return;
    // Losing the focus may have put up a modal box, which took the release.
    if (!IsWindowEnabled(Window()))
        return void(m_pressed = nullptr);
    // With the capture, the release arrives even if the pointer has left the window by then.
    SetCapture(Window());
    Send(m_pressed, type);
}

void InputRouter::Release() {
    const base::LifetimeToken self = m_lifetime.Token();
    // Cleared before the capture is let go, so that the WM_CAPTURECHANGED this causes finds
    // nothing to send CaptureLost to.
    CControlUI* pressed = std::exchange(m_pressed, nullptr);
    if (GetCapture() == Window())
        ReleaseCapture();
    Send(pressed, EventType::ButtonUp);
    // The press held the hover to the pressed control and its ancestors; now it may go to whatever
    // is under the pointer.
    if (self.Alive())
        RefreshHover();
}

void InputRouter::Leave() {
    // Moving onto an edit's native window is not leaving.
    POINT pointer{};
    GetCursorPos(&pointer);
    // A press keeps the hover as well, until Release works it out anew.
    if (m_pressed || (m_focus && m_focus->GetNativeWindow() && WindowFromPoint(pointer) == m_focus->GetNativeWindow()))
        return;
    m_mouseInside = false;
    Hover(nullptr);
}

// During a press only the pressed control or an ancestor can be hot: a button dragged off loses
// its hover, and no neighbour gains it.
void InputRouter::RefreshHover() {
    if (m_pressed)
        Hover(Nearest(m_pressed, [this](const CControlUI& control) { return Contains(control.GetPos(), m_mouse); }));
    else if (m_mouseInside)
        Hover(m_manager.FindControl(m_mouse));
}

// Leaves controls upwards until one holds the target, then enters downwards one level at a time.
// Going from root > A > B to root > C > D sends leave to B and A, then enter to C and D; the root
// hears nothing.
void InputRouter::Hover(CControlUI* target) {
    if (target == m_hot)
        return;
    HideToolTip();
    if (target)
        SetTimer(Window(), kToolTipTimer, kToolTipDelayMs, nullptr);

    const base::LifetimeToken self = m_lifetime.Token();
    while (self.Alive() && m_hot && !m_hot->Holds(target)) {
        // m_hot moves on before the event goes out, so a handler that calls back in finds it up to
        // date.
        CControlUI* left = std::exchange(m_hot, m_hot->GetParent());
        left->SetHot(false);
        Send(left, EventType::MouseLeave);
    }
    // A handler may have taken the target out of the window; it then has no manager and is not
    // entered.
    while (self.Alive() && target && target != m_hot && target->GetManager()) {
        CControlUI* entered =
            Nearest(target, [this](const CControlUI& control) { return control.GetParent() == m_hot; });
        // None of the target's ancestors is a child of m_hot any more, because a handler moved the
        // hover elsewhere.
        if (!entered)
            return;
        m_hot = entered;
        entered->SetHot(true);
        Send(entered, EventType::MouseEnter);
    }
}

// Inherit passes the choice to the parent, and if no ancestor chooses, the arrow is shown. With
// nothing hot it returns false, and the message goes on to the caller.
bool InputRouter::UpdateCursor() const {
    const CControlUI* owner =
        Nearest(m_hot, [this](const CControlUI& control) { return control.CursorAt(m_mouse) != Cursor::Inherit; });
    if (!m_hot)
        return false;
    SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(owner ? owner->CursorAt(m_mouse) : Cursor::Arrow)));
    return true;
}

void InputRouter::ShowToolTip() {
    // Also stops the timer, which would otherwise fire again and again.
    HideToolTip();
    if (std::optional<tagTToolTipInfo> info = m_pressed ? std::nullopt : ToolTipOf(m_hot)) {
        m_toolTip = std::make_unique<ToolTip>(std::move(*info));
        m_toolTip->ShowByPointer(Window());
    }
}

void InputRouter::HideToolTip() {
    if (Window())
        KillTimer(Window(), kToolTipTimer);
    m_toolTip.reset();
}

std::optional<LRESULT> InputRouter::HandleKey(UINT message, UINT key) {
    const bool system = message == WM_SYSKEYDOWN || message == WM_SYSKEYUP || message == WM_SYSCHAR;
    // Passed on unless the focused control asks for them, so that Alt+F4 and the menu keys keep
    // working.
    if (system && !(m_focus && m_focus->TakesSystemKeys()))
        return std::nullopt;
    const EventType type = message == WM_KEYDOWN || message == WM_SYSKEYDOWN ? EventType::KeyDown
                           : message == WM_KEYUP || message == WM_SYSKEYUP   ? EventType::KeyUp
                                                                             : EventType::Char;
    // Tab moves the focus and is not sent as KeyDown. GetKeyState is negative while Shift is held,
    // which means backwards.
    if (type == EventType::KeyDown && key == VK_TAB)
        MoveFocus(GetKeyState(VK_SHIFT) >= 0);
    else if (m_focus)
        m_focus->Event({type, m_mouse, key});
    return 0;
}

void InputRouter::MoveFocus(bool forward) {
    if (!m_manager.GetRoot())
        return;
    std::vector<CControlUI*> stops;
    m_manager.GetRoot()->FindIf([&](CControlUI& control) {
        // The focused control is listed even if it no longer takes the focus, since the search for
        // the next one starts from its place.
        if (TakesFocus(control) || &control == m_focus)
            stops.push_back(&control);
        // Returning false keeps the search going, so that all the stops are gathered.
        return false;
    });
    if (stops.empty())
        return;
    if (!forward)
        std::ranges::reverse(stops);
    const auto present = std::ranges::find(stops, m_focus);
    // Wraps around: with stops A, B, C and the focus on C, the next is A; backwards, the reversed
    // list leads from A to C. Without a focused control it is the first in the list.
    CControlUI* next = present == stops.end() || present + 1 == stops.end() ? stops.front() : present[1];
    const base::LifetimeToken self = m_lifetime.Token();
    // Works from the inside out, so that each container brings its own child into view before it
    // is itself brought into view.
    for (CControlUI* inner = next; inner->GetParent(); inner = inner->GetParent())
        inner->GetParent()->EnsureVisible(inner);
    if (self.Alive())
        SetFocus(next, true);
}

void InputRouter::SetFocus(CControlUI* control, bool byKeyboard) {
    const base::LifetimeToken self = m_lifetime.Token();
    // The hold spans the handlers below: one of them may remove `control`, which is read again
    // afterwards.
    const auto hold = m_manager.HoldRemoved();
    // Has to be cleared before ::SetFocus below, whose WM_SETFOCUS would otherwise bring the old
    // control back.
    m_focusToResume = nullptr;
    m_focusVisible = byKeyboard;
    // No events when the control already has the focus; only the keyboard is brought back to it.
    if (control && control == m_focus)
        return FocusNativeWindow();
    // m_focus is empty while KillFocus is handled, so a handler that sets a focus of its own can
    // be told by m_focus being filled again.
    if (CControlUI* former = std::exchange(m_focus, nullptr)) {
        if (former->GetNativeWindow() && former->GetNativeWindow() == GetFocus())
            ::SetFocus(Window());
        Send(former, EventType::KillFocus);
    }
    // A handler of KillFocus that moved the focus itself has the last word.
    if (!self.Alive() || m_focus || !control || !control->GetManager())
        return;
    // Taking the keyboard would activate a window that is not showing yet.
    if (!IsWindowVisible(Window())) {
        // WM_SETFOCUS picks it up once the window gets the keyboard.
        m_focusToResume = control;
        return;
    }
    m_manager.UpdateLayout();
    m_focus = control;
    Send(control, EventType::SetFocus);
    // The handler may have moved the focus, and then the keyboard is no longer this control's to
    // take.
    if (self.Alive() && m_focus == control)
        FocusNativeWindow();
}

void InputRouter::FocusNativeWindow() {
    const HWND native = m_focus ? m_focus->GetNativeWindow() : nullptr;
    const HWND wanted = native ? native : Window();
    // Asking for the focus again is skipped if it is already there, and a window that must not be
    // activated never takes it.
    if (wanted && GetFocus() != wanted && !(GetWindowLongW(Window(), GWL_EXSTYLE) & WS_EX_NOACTIVATE))
        ::SetFocus(wanted);
}

void InputRouter::OnFocusLost(HWND to) {
    // Moving between the window and the focused control's own native window is no loss.
    if (!m_focus || (to && (to == Window() || to == m_focus->GetNativeWindow())))
        return;
    // Set before the event, so that if the handler removes the control, Forget can clear this
    // pointer too.
    m_focusToResume = m_focus;
    Send(std::exchange(m_focus, nullptr), EventType::KillFocus);
}

// Drops the pointers into `control` and what it holds, without sending events. The hover passes to
// the parent, and a press that was cut short is returned for the caller to deal with.
CControlUI* InputRouter::Forget(const CControlUI& control) {
    if (control.Holds(m_hot)) {
        m_hot = control.GetParent();
        HideToolTip();
    }
    CControlUI* pressed = control.Holds(m_pressed) ? std::exchange(m_pressed, nullptr) : nullptr;
    if (pressed && Window() && GetCapture() == Window())
        ReleaseCapture();
    if (control.Holds(m_focusToResume))
        m_focusToResume = nullptr;
    if (control.Holds(m_focus)) {
        // m_focus is cleared before the keyboard goes back to the window; otherwise WM_SETFOCUS
        // would hand it straight back to the native window of the control being removed.
        const HWND native = std::exchange(m_focus, nullptr)->GetNativeWindow();
        if (native && native == GetFocus() && Window())
            ::SetFocus(Window());
    }
    return pressed;
}

} // namespace ui
