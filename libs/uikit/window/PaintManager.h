// One window's tree of controls with its layout, painting, focus and timers; and the kit's process-wide settings.
// UI thread.
#pragma once

#include <functional>
#include <set>

#include "uikit/controls/Control.h"

namespace ui {

class BackBuffer;
class InputRouter;

// How the kit reports to the program; it has no log of its own.
class UIKIT_API IXMLLoadNotify {
public:
    // `text` names the layout (with the line and the fault) or the window that failed.
    virtual void OnXmlLoad(bool success, const std::string& text) = 0;
    virtual void OnViewShow(const std::string& eventName, const std::string& json) = 0;

protected:
    ~IXMLLoadNotify() = default;
};

class UIKIT_API CPaintManagerUI {
public:
    // The program's module, for icons and resource images. Also declares the process DPI-aware.
    static void SetInstance(HINSTANCE instance);
    static HINSTANCE GetInstance();
    // The skin folder; a relative one lies beside the program. "Skin\" there until it is set.
    static void SetResourcePath(std::string_view folder);
    // Absolute, ending in a backslash.
    static const std::string& GetResourcePath();
    static std::string ResolvePath(std::string_view name);
    // Until WM_QUIT, whose code it returns.
    static int MessageLoop();

    static void SetResuoreNotify(IXMLLoadNotify* hook);
    static void ReportLoadXMLResult(bool success, const std::string& text);
    static void ReportViewShowResult(const std::string& eventName, const std::string& json);

    // Makes or replaces a named picture, which any window's image attributes can name. Invalidate what shows it.
    static void AddImage(std::string_view name, Bitmap bitmap);
    // Forgets a named picture, or a file so that it is read again.
    static void RemoveImage(std::string_view name);
    static std::string RemoveImageNameWithScaleVlaue(std::string_view name);

    explicit CPaintManagerUI(CControlUI::NotifyHandler notify);
    ~CPaintManagerUI();
    CPaintManagerUI(const CPaintManagerUI&) = delete;
    CPaintManagerUI& operator=(const CPaintManagerUI&) = delete;

    // Null before the window is created and after it has ended.
    HWND GetPaintWindow() const { return m_window; }
    CControlUI* GetRoot() const { return m_root.get(); }
    // The innermost control that takes the pointer at a point of the client area.
    CControlUI* FindControl(POINT point) const;
    // Whether a press there is a control's, and no drag of the caption.
    bool IsInteractiveAt(POINT point) const;
    bool IsLayered() const;

    CDPI GetDPI() const { return m_dpi; }
    void SetDPI(CDPI dpi);
    HFONT GetFont(int font) const { return Fonts(m_dpi).Handle(font); }
    // In device pixels, wrapped at `maxWidth`.
    SIZE MeasureText(std::string_view text, int font, int maxWidth = INT_MAX) const;

    POINT GetMousePos() const;
    // Null while another window has the keyboard.
    CControlUI* GetFocus() const;
    void SetFocus(CControlUI* control);
    // The focus came by the tab key.
    bool IsFocusVisible() const;
    // While held, the window's edits take no typing, pasting or Enter; Escape still goes on to the window.
    void HoldTyping(bool held) { m_typingHeld = held; }
    bool IsTypingHeld() const { return m_typingHeld; }

    void Invalidate();
    void Invalidate(const RECT& rect);
    // Lays out now what has changed, for code that needs positions at once.
    void UpdateLayout();
    // Paints now what is invalid.
    void PaintNow();

private:
    friend class BackBuffer;
    friend class CContainerUI;
    friend class CControlUI;
    friend class InputRouter;
    friend class NativeEdit;
    friend class WindowFrame;
    friend class WindowImplBase;

    using TimerKey = std::pair<CControlUI*, UINT>;

    void Open(HWND window, bool layered);
    void SetRoot(std::unique_ptr<CControlUI> root);
    void AnnounceWindowInit();
    void Close();
    // The kit's deferred work and timers, which the window's overrides never see.
    static bool IsOwnMessage(UINT message, WPARAM wParam);
    void HandleOwnMessage(UINT message, WPARAM wParam);
    std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void DoWork();
    void RequestWork();
    void RequestLayout();
    void Deliver(const TNotifyUI& notification);
    CControlUI* Forget(const CControlUI& control);
    std::shared_ptr<Graveyard> HoldRemoved() const { return m_graveyard; }
    void DestroyRemoved();
    void RetireRoot();
    void StartTimer(CControlUI& control, UINT id, UINT milliseconds);
    void StopTimer(CControlUI& control, UINT id);
    void OnNativeFocusLost(HWND to);
    BackBuffer& GetBackBuffer() { return *m_backBuffer; }

    CControlUI::NotifyHandler m_notify;
    // The window frame's own, after each round of deferred work.
    std::function<void()> m_frameWork;
    HWND m_window = nullptr;
    CDPI m_dpi;
    std::unique_ptr<BackBuffer> m_backBuffer;
    std::unique_ptr<InputRouter> m_input;
    std::unique_ptr<CControlUI> m_root;
    std::shared_ptr<Graveyard> m_graveyard = std::make_shared<Graveyard>();
    std::set<CControlUI*> m_layoutWatchers;
    std::map<UINT_PTR, TimerKey> m_timers;
    UINT_PTR m_lastTimer;
    bool m_workPosted = false;
    bool m_layoutPending = false;
    bool m_inLayout = false;
    bool m_announcesInit = false;
    bool m_typingHeld = false;
    base::Lifetime m_lifetime;
};

} // namespace ui
