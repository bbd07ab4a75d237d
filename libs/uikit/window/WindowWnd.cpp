#include "uikit/window/WindowWnd.h"

#include <algorithm>
#include <map>

#include "base/Encoding.h"
#include "base/Handles.h"
#include "uikit/window/PaintManager.h"

namespace ui {
namespace {

constexpr DWORD kFrameStyles = WS_CAPTION | WS_THICKFRAME | WS_VISIBLE | 0xFFFF;
constexpr DWORD kFrameExStyles = WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME | WS_EX_STATICEDGE;

// How many modal windows keep each owner disabled: they need not end in the order they began.
std::map<HWND, int>& OwnerLocks() {
    static std::map<HWND, int> locks;
    return locks;
}

void MoveTo(HWND window, const RECT& rect) {
    SetWindowPos(window, nullptr, rect.left, rect.top, Width(rect), Height(rect), SWP_NOZORDER | SWP_NOACTIVATE);
}

constexpr UINT kButtonDowns[] = {WM_LBUTTONDOWN,   WM_RBUTTONDOWN,   WM_MBUTTONDOWN,   WM_XBUTTONDOWN,
                                 WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN, WM_NCMBUTTONDOWN, WM_NCXBUTTONDOWN};

// What the system answers with the system menu: Alt, Alt+Space, and a right click on the caption.
bool OpensSystemMenu(UINT message, WPARAM wParam) {
    const WPARAM command = wParam & 0xFFF0;
    return message == WM_CONTEXTMENU ||
           (message == WM_SYSCOMMAND && (command == SC_KEYMENU || command == SC_MOUSEMENU));
}

bool IsButtonDown(UINT message) {
    return std::ranges::find(kButtonDowns, message) != std::end(kButtonDowns);
}

// A press on a window that is not in front brings it there, as it does on Windows. Wine raises a window only when the
// X window manager does, which never hears of input that comes another way, and activates one only when it is not
// its thread's active window: for a program of one window, never again once another program is in front.
void ComeForward(HWND window, UINT message) {
    const HWND root = GetAncestor(window, GA_ROOT);
    if (!root || root == GetForegroundWindow() || (GetWindowLongW(root, GWL_EXSTYLE) & WS_EX_NOACTIVATE) ||
        !IsWindowEnabled(root))
        return;
    SetWindowPos(root, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // After this one the system activates the window itself.
    if (message != WM_MOUSEACTIVATE)
        SetForegroundWindow(root);
}

// Mark the windows of these programs, in any of their processes: each from its creation, and one that has been
// active once.
constexpr wchar_t kOwnWindow[] = L"TessaruneWindow";
constexpr wchar_t kWasActive[] = L"TessaruneWasActive";

bool IsOwnedBy(HWND window, HWND root) {
    for (HWND owner = GetWindow(window, GW_OWNER); owner; owner = GetWindow(owner, GW_OWNER)) {
        if (owner == root)
            return true;
    }
    return false;
}

// Wine asks a window that the X window manager offers the focus whether it wants it, with a made-up press on its menu
// bar, which none of these windows has. An offer that comes while one of the window's own pop-ups is in front, or,
// for a window that was active before, another of these programs' windows, is late: after a login the offer for the
// new main window may come once the user has opened its account menu or a phone's window, and would bring the main
// window over them. The window in front keeps the focus, and its place. A new window takes the offer, and so does
// any window while another program is in front, or none.
bool IsLateFocusOffer(HWND window, UINT message, LPARAM lParam) {
    if (message != WM_MOUSEACTIVATE || LOWORD(lParam) != HTMENU || HIWORD(lParam) != WM_LBUTTONDOWN)
        return false;
    const HWND root = GetAncestor(window, GA_ROOT);
    const HWND front = GetForegroundWindow();
    if (!front || front == root || !IsWindowVisible(front))
        return false;
    return IsOwnedBy(front, root) || (GetPropW(root, kWasActive) && GetPropW(front, kOwnWindow));
}

} // namespace

// One run of ShowModal. It lives on the stack, so that it outlasts a window that deletes itself.
class ModalRun {
public:
    explicit ModalRun(HWND owner) {
        if (owner && (IsWindowEnabled(owner) || OwnerLocks().contains(owner))) {
            ++OwnerLocks()[m_owner = owner];
            EnableWindow(owner, FALSE);
        }
    }
    ~ModalRun() { ReleaseOwner(); }
    ModalRun(const ModalRun&) = delete;
    ModalRun& operator=(const ModalRun&) = delete;

    // Must come before the window goes, or the system activates some other program.
    void ReleaseOwner() {
        const HWND owner = std::exchange(m_owner, nullptr);
        if (owner && --OwnerLocks()[owner] == 0) {
            OwnerLocks().erase(owner);
            EnableWindow(owner, TRUE);
        }
    }

    void End(UINT result) { m_result = result; }
    const std::optional<UINT>& Result() const { return m_result; }

private:
    HWND m_owner = nullptr;
    std::optional<UINT> m_result;
};

CWindowWnd::~CWindowWnd() {
    Abandon();
}

void CWindowWnd::Abandon() {
    m_opened.End();
    if (m_modal) {
        m_modal->ReleaseOwner();
        std::exchange(m_modal, nullptr)->End(m_closeCode.value_or(kDismissed));
    }
    if (const HWND window = std::exchange(m_window, nullptr)) {
        SetWindowLongPtrW(window, 0, 0);
        DestroyWindow(window);
    }
}

bool CWindowWnd::RegisterWindowClass(const std::wstring& name) const {
    const WNDCLASSW windowClass{.style = CS_DBLCLKS,
                                .lpfnWndProc = Procedure,
                                .cbWndExtra = sizeof(LONG_PTR),
                                .hInstance = base::ThisModule(),
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .lpszClassName = name.c_str()};
    return RegisterClassW(&windowClass) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

HWND CWindowWnd::Create(HWND owner, std::string_view title, DWORD style, DWORD exStyle, std::optional<RECT> rect) {
    if (m_window)
        return m_window;
    if (!m_opened.Token().Alive())
        m_opened.Renew();
    m_closeCode.reset();

    const bool topMostByItself = exStyle & WS_EX_TOPMOST;
    DWORD frameless = (style & ~kFrameStyles) | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    if (!(style & WS_CHILD) || !owner)
        frameless = (frameless & ~WS_CHILD) | WS_POPUP;
    // Under Wine an owned pop-up without a system menu is drawn above every window of every program, whatever
    // its place among them; with one, the window manager keeps it just above its owner, as Windows does.
    m_menuOnlyForStacking =
        (frameless & WS_POPUP) && owner && !(exStyle & WS_EX_TOPMOST) && !(style & WS_SYSMENU) && !IsFleeting();
    if (m_menuOnlyForStacking)
        frameless |= WS_SYSMENU;
    // A fleeting pop-up is topmost only with a topmost owner: under Wine no window comes forward while a topmost one
    // is showing, and such a pop-up shows wherever the pointer rests, also in a window that a click is about to leave.
    if (IsFleeting() && owner)
        exStyle =
            (exStyle & ~WS_EX_TOPMOST) | (GetWindowLongW(GetAncestor(owner, GA_ROOT), GWL_EXSTYLE) & WS_EX_TOPMOST);
    // Starting on the owner's monitor gives the right DPI from the first layout on.
    RECT place = rect.value_or(RECT{});
    if (!rect && (frameless & WS_POPUP) && ::GetWindowRect(owner, &place))
        place = CenteredIn(place, {});

    const std::wstring className = U2W(GetWindowClassName());
    if (!RegisterWindowClass(className) ||
        !CreateWindowExW(exStyle & ~kFrameExStyles, className.c_str(), U2W(title).c_str(), frameless, place.left,
                         place.top, Width(place), Height(place), owner, nullptr, base::ThisModule(), this)) {
        CPaintManagerUI::ReportLoadXMLResult(false, title.empty() ? GetWindowClassName() : std::string(title));
        return nullptr;
    }
    // The system makes a window that a topmost window owns topmost too.
    if (owner && !topMostByItself && (GetWindowLongW(m_window, GWL_EXSTYLE) & WS_EX_TOPMOST))
        SetPropW(m_window, kBandFromOwner, m_window);
    if (!OnCreated(!IsEmpty(place))) {
        Abandon();
        return nullptr;
    }
    if (style & WS_VISIBLE)
        ShowWindow();
    return m_window;
}

LRESULT CALLBACK CWindowWnd::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (IsLateFocusOffer(window, message, lParam))
        return MA_NOACTIVATE;
    if (message == WM_NCCREATE) {
        SetPropW(window, kOwnWindow, window);
    } else if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE && GetAncestor(window, GA_ROOT) == window) {
        SetPropW(window, kWasActive, window);
    } else if (message == WM_NCDESTROY) {
        RemovePropW(window, kOwnWindow);
        RemovePropW(window, kWasActive);
        RemovePropW(window, kBandFromOwner);
        RemovePropW(window, kSteppedAside);
    }
    if (IsButtonDown(message) || message == WM_MOUSEACTIVATE)
        ComeForward(window, message);
    auto* self = reinterpret_cast<CWindowWnd*>(GetWindowLongPtrW(window, 0));
    if (message == WM_NCCREATE) {
        self = static_cast<CWindowWnd*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->m_window = window;
        SetWindowLongPtrW(window, 0, reinterpret_cast<LONG_PTR>(self));
    }
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);

    const base::LifetimeToken object = self->ObjectToken();
    ++self->m_depth;
    const LRESULT result = self->Dispatch(message, wParam, lParam);
    if (!object.Alive())
        return result;
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, 0, 0);
        self->m_endedWindow = std::exchange(self->m_window, nullptr);
        self->Abandon();
    }
    if (--self->m_depth == 0 && self->m_endedWindow)
        self->Finish(std::exchange(self->m_endedWindow, nullptr));
    return result;
}

void CWindowWnd::Finish(HWND window) {
    const std::unique_ptr<CWindowWnd> self = std::move(m_self);
    OnFinalMessage(window);
}

LRESULT CWindowWnd::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE && m_modal)
        m_modal->ReleaseOwner();
    if (message == WM_MOUSEACTIVATE && (GetWindowLongW(m_window, GWL_EXSTYLE) & WS_EX_NOACTIVATE))
        return MA_NOACTIVATE;
    if (m_menuOnlyForStacking && OpensSystemMenu(message, wParam))
        return 0;
    return m_window ? DefWindowProcW(m_window, message, wParam, lParam) : 0;
}

void CWindowWnd::ShowWindow(bool show, bool takeFocus) {
    if (!m_window)
        return;
    if (!show)
        RemovePropW(m_window, kSteppedAside);
    ::ShowWindow(m_window, !show ? SW_HIDE : !takeFocus ? SW_SHOWNA : IsIconic(m_window) ? SW_RESTORE : SW_SHOW);
}

UINT CWindowWnd::ShowModal() {
    if (!m_window || m_modal)
        return m_closeCode.value_or(kDismissed);
    if (const std::optional<UINT> code = m_closeCode) {
        SendMessageW(m_window, WM_CLOSE, *code, 0);
        return *code;
    }
    const HWND window = m_window;
    const HWND owner = GetWindow(window, GW_OWNER);
    ModalRun run(owner);
    m_modal = &run;
    ShowWindow();
    MSG message{};
    while (!run.Result()) {
        if (GetMessageW(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
            continue;
        }
        // The quit is for the loops outside this one too.
        if (!run.Result()) {
            run.ReleaseOwner();
            DestroyWindow(window);
        }
        PostQuitMessage(static_cast<int>(message.wParam));
        break;
    }
    return run.Result().value_or(kDismissed);
}

void CWindowWnd::Close(UINT code) {
    if (!m_window)
        return;
    m_closeCode = m_closeCode.value_or(code);
    PostMessageW(m_window, WM_CLOSE, code, 0);
}

RECT CWindowWnd::GetWindowRect() const {
    RECT rect{};
    ::GetWindowRect(m_window, &rect);
    return rect;
}

void CWindowWnd::CenterWindow() {
    const RECT own = GetWindowRect();
    const SIZE size{Width(own), Height(own)};
    RECT over{};
    if (GetWindowLongW(m_window, GWL_STYLE) & WS_CHILD) {
        GetClientRect(GetParent(m_window), &over);
        return MoveTo(m_window, CenteredIn(over, size));
    }
    const HWND owner = GetWindow(m_window, GW_OWNER);
    if (!IsWindowVisible(owner) || IsIconic(owner) || !::GetWindowRect(owner, &over))
        over = WorkAreaAt(own);
    MoveTo(m_window, KeptInside(CenteredIn(over, size), WorkAreaAt(over)));
}

void CWindowWnd::MoveBeside(const RECT& anchor, SIZE size, int gap) {
    const RECT area = WorkAreaAt(anchor);
    const bool fitsBelow = anchor.bottom + gap + size.cy <= area.bottom;
    const int top = fitsBelow ? anchor.bottom + gap : anchor.top - gap - size.cy;
    MoveTo(m_window, KeptInside(RectAt(anchor.left, top, size.cx, size.cy), area));
}

void CWindowWnd::SetIcon(UINT resourceId) {
    for (const auto& [kind, metric] : {std::pair{ICON_BIG, SM_CXICON}, std::pair{ICON_SMALL, SM_CXSMICON}}) {
        const int size = GetSystemMetrics(metric);
        const HANDLE icon =
            LoadImageW(CPaintManagerUI::GetInstance(), MAKEINTRESOURCEW(resourceId), IMAGE_ICON, size, size, LR_SHARED);
        SendMessageW(m_window, WM_SETICON, kind, reinterpret_cast<LPARAM>(icon));
    }
}

void SetTopMost(HWND window, bool on) {
    // Wine raises only the pop-ups of a window that owns some, unless another topmost window is there to go above:
    // a hidden one stands by for the moment.
    const base::UniqueWindow standIn(on ? CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE,
                                                          L"Static", nullptr, WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                                          nullptr, nullptr)
                                        : nullptr);
    SetWindowPos(window, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

RECT WorkAreaAt(const RECT& rect) {
    MONITORINFO monitor{.cbSize = sizeof(monitor)};
    GetMonitorInfoW(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

RECT KeptInside(const RECT& rect, const RECT& area) {
    return RectAt(std::max(area.left, std::min(rect.left, area.right - Width(rect))),
                  std::max(area.top, std::min(rect.top, area.bottom - Height(rect))), Width(rect), Height(rect));
}

} // namespace ui
