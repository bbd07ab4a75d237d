// A window that is told its layout and class name, and is created when it is first shown. UI thread.
//
//     class RenameBox : public widgets::LayoutWindow {
//     public:
//         explicit RenameBox(HWND owner) : LayoutWindow(owner, "RenameBox.xml", "RenameBox") {}
//
//     private:
//         void InitWnd() override { SetAnswers({{"btn_ok", IDOK}, {"btn_close", IDCANCEL}}); }
//     };
#pragma once

#include "uikit/UiKit.h"

namespace widgets {

// A button that closes its window, and the code that DoModal then returns.
struct Answer {
    std::string_view button;
    UINT code;
};

class LayoutWindow : public ui::WindowImplBase {
public:
    LayoutWindow(HWND owner, std::string layout, std::string className, DWORD style = WS_POPUP, DWORD exStyle = 0);

    // Creates the hidden window unless it exists: InitWnd, then PlaceWnd.
    bool CreateWnd();
    // The code given to Close; ui::kDismissed when there was none, or no window could be created.
    UINT DoModal();
    bool ShowWnd(bool show = true, bool takeFocus = true);

    HWND GetParentWnd() const { return m_owner; }

protected:
    // Looks up the controls and binds their handlers.
    virtual void InitWnd() {}
    virtual void PlaceWnd() { CenterWindow(); }

    // Before the window is created. It is the class name otherwise.
    void SetWindowTitle(std::string title) { m_title = std::move(title); }
    // The first button takes the focus, so that Enter presses it; Escape stands for the last.
    void SetAnswers(std::initializer_list<Answer> answers);
    // Takes the height that the content needs, but no less than the window has. False, with the height as it was,
    // when that would be more than `limit` unscaled pixels or than the work area.
    bool GrowToFit(int limit = 560);

    std::string GetSkinFile() const override { return m_layout; }
    std::string GetWindowClassName() const override { return m_className; }
    void InitWindow() override { InitWnd(); }
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    const HWND m_owner;
    const std::string m_layout;
    const std::string m_className;
    const DWORD m_style;
    const DWORD m_exStyle;
    std::string m_title = m_className;
    std::optional<UINT> m_escapeCode;
};

// Alt+F4, Esc or the system menu's close: the user wants the window gone.
inline bool IsDismissal(UINT message, WPARAM wParam) {
    return (message == WM_SYSKEYDOWN && wParam == VK_F4) || (message == WM_KEYDOWN && wParam == VK_ESCAPE) ||
           (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE);
}

// Shows a window that deletes itself when it ends. Null when it cannot be created.
template <class Window, class... Arguments>
Window* ShowModeless(Arguments&&... arguments) {
    auto window = std::make_unique<Window>(std::forward<Arguments>(arguments)...);
    window->ShowWnd();
    return ui::CWindowWnd::KeepUntilClosed(std::move(window));
}

} // namespace widgets
