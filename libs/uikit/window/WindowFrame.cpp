#include "uikit/window/WindowFrame.h"

#include <windowsx.h>

#include "uikit/render/RoundRect.h"
#include "uikit/window/BackBuffer.h"
#include "uikit/window/PaintManager.h"
#include "uikit/window/Shadow.h"

namespace ui {
namespace {

// Only the pixels that the corners cover whole; the shadow paints the partly covered ones.
base::UniqueRegion RoundRegion(SIZE size, int radius) {
    const RoundRect shape({0, 0, size.cx, size.cy}, CornerRadii::All(radius));
    radius = shape.radii.Largest();
    base::UniqueRegion region(CreateRectRgn(0, radius, size.cx, size.cy - radius));
    for (int y = 0; y < radius; ++y) {
        int x = 0;
        while (x < radius && shape.Coverage(x, y) < 255)
            ++x;
        for (const int row : {y, static_cast<int>(size.cy) - 1 - y}) {
            const base::UniqueRegion line(CreateRectRgn(x, row, size.cx - x, row + 1));
            CombineRgn(region.get(), region.get(), line.get(), RGN_OR);
        }
    }
    return region;
}

MONITORINFO MonitorOf(HWND window) {
    MONITORINFO monitor{.cbSize = sizeof(monitor)};
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor;
}

// The system's move begins only once the pointer has moved: under Wine it swallows the second click of a double click.
// The move starts from the pointer's place of the last message that the detection took, as the system's own move loop
// does: the pointer's place now can lie a move further on a busy thread, and the window would run ahead of it.
void DragByCaption(HWND window, POINT pressed) {
    SetActiveWindow(GetAncestor(window, GA_ROOT));
    RECT rect{};
    if (!DragDetect(window, pressed) || !GetWindowRect(window, &rect))
        return;
    const DWORD position = GetMessagePos();
    const POINT pointer{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    if (!IsZoomed(window) && !(GetWindowLongW(window, GWL_STYLE) & WS_CHILD)) {
        rect = Offset(rect, pointer.x - pressed.x, pointer.y - pressed.y);
        SetWindowPos(window, nullptr, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    DefWindowProcW(window, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(pointer.x, pointer.y));
}

// The windows of this thread that the window owns, which the system keeps above it: the highest first.
std::vector<HWND> PopUpsOf(HWND owner) {
    struct Search {
        HWND owner;
        std::vector<HWND> found;
    } search{owner, {}};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM context) {
            auto& search = *reinterpret_cast<Search*>(context);
            if (GetWindow(window, GW_OWNER) == search.owner)
                search.found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Directly or through its owners.
bool OwnsWindow(HWND owner, HWND window) {
    for (HWND next = window ? GetWindow(window, GW_OWNER) : nullptr; next; next = GetWindow(next, GW_OWNER)) {
        if (next == owner)
            return true;
    }
    return false;
}

bool IsTopMost(HWND window) {
    return GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST;
}

// Back among the windows that are not on top of all others, directly above its owner. Wine keeps an owned window
// topmost whatever it is asked, so it leaves its owner for the steps.
void PutBackAbove(HWND owner, HWND popUp) {
    constexpr UINT kInPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
    SetWindowLongPtrW(popUp, GWLP_HWNDPARENT, 0);
    SetWindowPos(popUp, HWND_NOTOPMOST, 0, 0, 0, 0, kInPlace);
    const HWND above = GetWindow(owner, GW_HWNDPREV);
    if (above && above != popUp && !IsTopMost(above)) {
        SetWindowPos(popUp, above, 0, 0, 0, 0, kInPlace);
        // The window above may have gone on top of all others since it was looked at, as another program's window
        // does while windows are arranged, and taken the pop-up into that band.
        if (IsTopMost(popUp))
            SetWindowPos(popUp, HWND_NOTOPMOST, 0, 0, 0, 0, kInPlace);
    }
    SetWindowLongPtrW(popUp, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
}

} // namespace

WindowFrame::WindowFrame(CPaintManagerUI& manager) : m_manager(manager) {}
WindowFrame::~WindowFrame() = default;

void WindowFrame::Open(const WindowAttributes& attributes) {
    m_window = m_manager.GetPaintWindow();
    m_radius = 0;
    m_manager.GetBackBuffer().OnCornersPainted([this] { UpdateShadow(); });
    // A move asked for may change nothing after all, and then no WM_WINDOWPOSCHANGED brings the pop-ups back.
    m_manager.m_frameWork = [this] {
        if (std::exchange(m_steppedAside, false)) {
            UpdateShadow();
            ComeBack();
        }
    };
    Change(attributes);
}

void WindowFrame::Change(const WindowAttributes& attributes) {
    m_attributes = attributes;
    if (!m_window)
        return;
    UpdateStyles();
    UpdateShape();
    UpdateShadow();
}

void WindowFrame::Close() {
    m_window = nullptr;
    m_shadow.reset();
    m_aside.clear();
    m_lowBand.clear();
    m_steppedAside = false;
}

bool WindowFrame::FillsScreen() const {
    RECT rect{};
    GetWindowRect(m_window, &rect);
    const RECT screen = MonitorOf(m_window).rcMonitor;
    return IsZoomed(m_window) || SameRect(Intersect(rect, screen), screen);
}

void WindowFrame::UpdateStyles() {
    // Window managers resize, maximise and minimise only a window that claims the frame and buttons for it.
    // WM_NCCALCSIZE gives them no room.
    const LONG style = GetWindowLongW(m_window, GWL_STYLE);
    LONG wanted = GetWindow(m_window, GW_OWNER) ? style : style | WS_MINIMIZEBOX;
    if (!SameRect(m_attributes.sizeBox, {}))
        wanted |= WS_THICKFRAME;
    if (m_attributes.maximizable)
        wanted |= WS_THICKFRAME | WS_MAXIMIZEBOX;
    if (wanted != style && !(style & WS_CHILD))
        SetWindowLongW(m_window, GWL_STYLE, wanted);
    m_manager.GetBackBuffer().SetOpacity(m_attributes.opacity);
}

void WindowFrame::UpdateShape() {
    if (IsIconic(m_window))
        return;
    RECT client{};
    GetClientRect(m_window, &client);
    const int radius = FillsScreen() ? 0 : m_manager.GetDPI().Scale(m_attributes.roundCorner);
    const bool sameSize = client.right == m_shapedSize.cx && client.bottom == m_shapedSize.cy;
    if (radius == m_radius && (sameSize || radius == 0))
        return;
    m_radius = radius;
    m_shapedSize = {client.right, client.bottom};
    m_manager.GetBackBuffer().SetCornerRadius(radius);
    if (!m_attributes.layered)
        SetWindowRgn(m_window, radius > 0 ? RoundRegion(m_shapedSize, radius).release() : nullptr, TRUE);
}

void WindowFrame::UpdateShadow() {
    if (!m_window)
        return;
    const BackBuffer& buffer = m_manager.GetBackBuffer();
    const bool wanted = m_attributes.shadow && !(GetWindowLongW(m_window, GWL_STYLE) & WS_CHILD) &&
                        IsWindowVisible(m_window) && !IsIconic(m_window) && !FillsScreen() && buffer.HasPainted();
    if (wanted && !m_shadow)
        m_shadow = std::make_unique<Shadow>(m_window);
    if (wanted)
        m_shadow->Follow({m_radius, m_manager.GetDPI().GetDPI(), m_attributes.opacity, buffer.CornerColors()});
    else if (m_shadow)
        m_shadow->ShowWindow(false);
}

LRESULT WindowFrame::HitTest(POINT point) const {
    RECT client{};
    GetClientRect(m_window, &client);
    const CDPI dpi = m_manager.GetDPI();
    if (!SameRect(m_attributes.sizeBox, {}) && !FillsScreen()) {
        const RECT box = dpi.Scale(m_attributes.sizeBox);
        const RECT inner = Deflate(client, box);
        // Along an edge the corners reach further, or they could hardly be hit.
        const RECT middle = Deflate(Deflate(inner, box), box);
        if (!Contains(inner, point)) {
            constexpr LRESULT kAreas[3][3] = {
                {HTTOPLEFT, HTTOP, HTTOPRIGHT}, {HTLEFT, HTCLIENT, HTRIGHT}, {HTBOTTOMLEFT, HTBOTTOM, HTBOTTOMRIGHT}};
            return kAreas[(point.y >= middle.top) + (point.y >= middle.bottom)]
                         [(point.x >= middle.left) + (point.x >= middle.right)];
        }
    }
    const RECT caption = dpi.Scale(m_attributes.caption);
    const bool inCaption = Contains({caption.left, caption.top, client.right - caption.right, caption.bottom}, point);
    return inCaption && !m_manager.IsInteractiveAt(point) ? HTCAPTION : HTCLIENT;
}

void WindowFrame::LimitSize(MINMAXINFO& limits) const {
    const MONITORINFO monitor = MonitorOf(m_window);
    const SIZE least = m_manager.GetDPI().Scale(m_attributes.minSize);
    limits.ptMaxPosition = {monitor.rcWork.left - monitor.rcMonitor.left, monitor.rcWork.top - monitor.rcMonitor.top};
    limits.ptMaxSize = {Width(monitor.rcWork), Height(monitor.rcWork)};
    // At a high scale on a small screen the layout's least size may not fit: the screen wins, or the window's edges
    // could never be seen.
    limits.ptMinTrackSize = {std::min<LONG>(least.cx, Width(monitor.rcWork)),
                             std::min<LONG>(least.cy, Height(monitor.rcWork))};
}

// An X window manager is asked to raise a window only when no visible window lies above it, and the pop-ups that it
// owns, its shadow first, always do: so they step aside while their owner moves, and come back above it once the
// move is done. Otherwise the window could stay beneath others with only its pop-ups on top. One that holds the
// pointer or the keyboard stays, lest a click or the typing be lost, and so does one whose own box has the keyboard:
// the box would otherwise end beneath it.
void WindowFrame::StepAside() {
    if (!m_aside.empty() || !IsWindowVisible(m_window))
        return;
    const HWND shadow = m_shadow ? m_shadow->GetHWND() : nullptr;
    GUITHREADINFO thread{.cbSize = sizeof(thread)};
    GetGUIThreadInfo(GetCurrentThreadId(), &thread);
    for (const HWND popUp : PopUpsOf(m_window)) {
        if (!IsWindowVisible(popUp))
            continue;
        m_steppedAside = true;
        if (popUp == shadow) {
            m_shadow->ShowWindow(false);
        } else if (popUp != thread.hwndActive && popUp != thread.hwndCapture && popUp != thread.hwndFocus &&
                   !IsChild(popUp, thread.hwndFocus) && !IsChild(popUp, thread.hwndCapture) &&
                   !OwnsWindow(popUp, thread.hwndActive)) {
            SetWindowPos(popUp, nullptr, 0, 0, 0, 0,
                         SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
            SetPropW(popUp, kSteppedAside, popUp);
            m_aside.push_back(popUp);
        }
    }
    if (m_steppedAside)
        m_manager.RequestWork();
}

void WindowFrame::NoteBands() {
    m_lowBand.clear();
    for (const HWND popUp : PopUpsOf(m_window)) {
        if (!IsTopMost(popUp))
            m_lowBand.push_back(popUp);
    }
}

// The system makes a window's pop-ups topmost with it. Windows also takes them back with it, but Wine leaves them on
// top of all others: a shadow or a side bar would then lie over every other program's windows. Pop-ups that are on
// top by their own rule, as a message box, stay so.
void WindowFrame::KeepPopUpsInBand() {
    const std::vector<HWND> popUps = PopUpsOf(m_window);
    for (const HWND popUp : popUps) {
        if (IsTopMost(popUp) && std::ranges::find(m_lowBand, popUp) != m_lowBand.end())
            SetPropW(popUp, kBandFromOwner, popUp);
    }
    m_lowBand.clear();
    if (IsTopMost(m_window))
        return;
    // A shadow made while its owner was on top for a moment took that band from it.
    const HWND shadow = m_shadow ? m_shadow->GetHWND() : nullptr;
    // From the highest down, each directly above the owner: they keep their order.
    for (const HWND popUp : popUps) {
        if (IsTopMost(popUp) && (popUp == shadow || GetPropW(popUp, kBandFromOwner))) {
            PutBackAbove(m_window, popUp);
            RemovePropW(popUp, kBandFromOwner);
        }
    }
}

// Only those that nobody hid meanwhile, lest a waiting overlay that has ended come back over its owner.
void WindowFrame::ComeBack() {
    for (const HWND popUp : std::exchange(m_aside, {})) {
        if (IsWindow(popUp) && RemovePropW(popUp, kSteppedAside))
            SetWindowPos(popUp, nullptr, 0, 0, 0, 0,
                         SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    }
}

std::optional<LRESULT> WindowFrame::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_window)
        return std::nullopt;
    switch (message) {
    case WM_NCCALCSIZE:
    case WM_NCPAINT:
        return 0;
    case WM_NCACTIVATE:
        // -1 keeps the system from painting a frame over the content.
        return DefWindowProcW(m_window, message, wParam, -1);
    case WM_GETMINMAXINFO:
        LimitSize(*reinterpret_cast<MINMAXINFO*>(lParam));
        return 0;
    case WM_NCLBUTTONDOWN:
        if (wParam != HTCAPTION)
            break;
        DragByCaption(m_window, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_NCLBUTTONDBLCLK:
        if (wParam == HTCAPTION && m_attributes.maximizable)
            PostMessageW(m_window, WM_SYSCOMMAND, IsZoomed(m_window) ? SC_RESTORE : SC_MAXIMIZE, 0);
        return 0;
    case WM_WINDOWPOSCHANGING: {
        const auto& place = *reinterpret_cast<const WINDOWPOS*>(lParam);
        // Asked of a window that is not topmost, that changes nothing, and no WM_WINDOWPOSCHANGED follows.
        const bool staysInPlace = place.hwndInsertAfter == HWND_NOTOPMOST && !IsTopMost(m_window);
        if (!(place.flags & SWP_NOZORDER) && !staysInPlace) {
            NoteBands();
            StepAside();
        }
        break;
    }
    case WM_WINDOWPOSCHANGED:
        if (!(reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_NOZORDER))
            KeepPopUpsInBand();
        m_steppedAside = false;
        UpdateShape();
        UpdateShadow();
        ComeBack();
        break;
    case WM_DPICHANGED: {
        m_manager.SetDPI(CDPI(LOWORD(wParam)));
        const RECT& rect = *reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(m_window, nullptr, rect.left, rect.top, Width(rect), Height(rect), SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    default:
        break;
    }
    return std::nullopt;
}

} // namespace ui
