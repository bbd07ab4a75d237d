// A native window with its object: creation, closing, modal loops and who deletes it. UI thread.
//
// Construct, then Create, so that overrides run during creation. Destroying the object destroys the window. A press
// on the window brings its top-level window to the front and activates it, unless that is WS_EX_NOACTIVATE, whatever
// the window manager's rules.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Lifetime.h"
#include "uikit/Export.h"
#include "uikit/Geometry.h"

namespace ui {

class ModalRun;

// The result of a window that ended without Close: by Alt+F4, with its owner, or because the program quits.
inline constexpr UINT kDismissed = ~0u;

// Marks an owned window that is on top of all others only because its owner was, and goes back with it.
inline constexpr wchar_t kBandFromOwner[] = L"TessaruneBandFromOwner";
// Marks an owned window that its owner's frame hid while the owner moves. Hiding it by its own code takes the mark, so
// that it stays hidden when the others come back.
inline constexpr wchar_t kSteppedAside[] = L"TessaruneSteppedAside";

class UIKIT_API CWindowWnd {
public:
    CWindowWnd() = default;
    virtual ~CWindowWnd();
    CWindowWnd(const CWindowWnd&) = delete;
    CWindowWnd& operator=(const CWindowWnd&) = delete;

    // Null on failure, which goes to the hook. The system's frame is taken off whatever the style says, and a window
    // without WS_CHILD is a pop-up. An owned pop-up that is not topmost or fleeting gets a system menu, which under
    // Wine is what keeps it stacked with its owner; that menu never opens. `rect` is in device pixels; without one the
    // layout gives the size.
    HWND Create(HWND owner, std::string_view title, DWORD style = WS_POPUP, DWORD exStyle = 0,
                std::optional<RECT> rect = std::nullopt);
    // Null before Create and after the window has ended.
    HWND GetHWND() const { return m_window; }
    // Dead once the window has ended.
    base::LifetimeToken Token() const { return m_opened.Token(); }

    void ShowWindow(bool show = true, bool takeFocus = true);
    // Shows the window with its owner disabled, until it ends. Returns the code given to Close.
    UINT ShowModal();
    // Posts WM_CLOSE. The first code counts.
    void Close(UINT code = IDOK);
    bool IsClosing() const { return m_closeCode.has_value(); }

    // Over its owner if that is showing, else on its monitor.
    void CenterWindow();
    // Below a screen rectangle, or above it when there is no room below.
    void MoveBeside(const RECT& anchor, SIZE size, int gap = 0);
    // In screen pixels.
    RECT GetWindowRect() const;
    // An icon among the program's resources.
    void SetIcon(UINT resourceId);

    // Hands a created window to itself: it is deleted after its OnFinalMessage. Null, and deleted, if it has no window.
    template <class T>
    static T* KeepUntilClosed(std::unique_ptr<T> window) {
        T* kept = window->GetHWND() ? window.get() : nullptr;
        if (kept)
            static_cast<CWindowWnd*>(kept)->m_self = std::move(window);
        return kept;
    }

protected:
    virtual std::string GetWindowClassName() const = 0;
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // After the window has ended and the last of its handlers has returned.
    virtual void OnFinalMessage(HWND /*window*/) {}

    // A pop-up that shows for a moment where the pointer is, such as a tooltip. Under Wine it is drawn above every
    // window, as it should be, and the window manager never hears of it.
    virtual bool IsFleeting() const { return false; }
    // Inside Create, with the window still hidden. False fails the creation.
    virtual bool OnCreated(bool /*hasSize*/) { return true; }
    // Around every HandleMessage.
    virtual LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
        return HandleMessage(message, wParam, lParam);
    }
    // For destructors: ends the window without calling this object again.
    void Abandon();
    // Dead once the object is destroyed.
    base::LifetimeToken ObjectToken() const { return m_object.Token(); }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool RegisterWindowClass(const std::wstring& name) const;
    void Finish(HWND window);

    HWND m_window = nullptr;
    HWND m_endedWindow = nullptr; // waiting for OnFinalMessage
    int m_depth = 0;
    // The system menu was given only to keep an owned pop-up stacked with its owner, and is never opened.
    bool m_menuOnlyForStacking = false;
    std::optional<UINT> m_closeCode;
    ModalRun* m_modal = nullptr;
    std::unique_ptr<CWindowWnd> m_self;
    base::Lifetime m_opened;
    base::Lifetime m_object;
};

// Puts a window of this thread on top of all others, or back among them.
UIKIT_API void SetTopMost(HWND window, bool on);

// The work area of the monitor nearest to a screen rectangle.
UIKIT_API RECT WorkAreaAt(const RECT& rect);
// Moved as little as needed to lie inside `area`.
UIKIT_API RECT KeptInside(const RECT& rect, const RECT& area);

} // namespace ui
