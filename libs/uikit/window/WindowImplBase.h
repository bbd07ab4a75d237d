// A frameless window whose content comes from a layout: the base of the programs' windows. UI thread.
#pragma once

#include "uikit/builder/DialogBuilder.h"
#include "uikit/window/PaintManager.h"
#include "uikit/window/WindowWnd.h"

namespace ui {

class WindowFrame;

class UIKIT_API WindowImplBase : public CWindowWnd {
public:
    WindowImplBase();
    ~WindowImplBase() override;

    CPaintManagerUI& GetManager() { return m_manager; }
    const CPaintManagerUI& GetManager() const { return m_manager; }
    // The controls outlive the window until the object goes, so a modal box can be read after ShowModal.
    // Never null: throws LayoutError, naming the layout. In InitWindow that makes Create fail.
    template <class T = CControlUI>
    T* Find(std::string_view name) const {
        return RequireRoot().Find<T>(name);
    }
    template <class T = CControlUI>
    T* TryFind(std::string_view name) const {
        return m_manager.GetRoot() ? m_manager.GetRoot()->TryFind<T>(name) : nullptr;
    }
    template <class T>
    T Scale(const T& value) const {
        return m_manager.GetDPI().Scale(value);
    }
    template <class T>
    T DivScale(const T& value) const {
        return m_manager.GetDPI().DivScale(value);
    }

    // These take unscaled pixels and replace what the layout said.
    const WindowAttributes& GetAttributes() const;
    // No window grows beyond the work area of its screen. In one that was cut to it at its creation, what does not fit
    // scrolls, at the size asked for; any other yields by its own layout.
    void ResizeClient(SIZE size);
    // Keeps the width and takes the height that the root's content needs, as far as the work area allows. Returns
    // that height in device pixels, which may be more than the window got.
    int FitHeightToContent();
    void SetMinInfo(SIZE size);
    void SetCaptionRect(const RECT& caption);
    void SetSizeBox(const RECT& sizeBox);
    void SetRoundCorner(int radius);
    void ShowShadow(bool show);
    void SetOpacity(int opacity);

    // The time from the start to the first content goes to the hook, under GetWindowShowEventName.
    void MarkStartTime();
    void UpdateStartTime(std::string_view time);
    // Nothing for a window without a show event.
    std::optional<std::string> GetViewJson(bool success, std::string_view errorMessage) const;
    void MarkTaskEndTime(bool success, std::string_view errorMessage = {});
    void MarkXMLErrorEvent(bool success);

    // Closes with code 0 unless EnableForceClose forbids it.
    void ForceCloseWindow();

protected:
    // The layout's path in the skin folder.
    virtual std::string GetSkinFile() const { return {}; }
    // Override it to make the controls in code.
    virtual WindowLayout BuildLayout() { return CDialogBuilder::CreateWindowLayout(GetSkinFile()); }
    // Inside Create: the controls exist and are laid out, and the window is still hidden.
    virtual void InitWindow() {}
    // Every notification of the window's controls, after their own handlers.
    virtual void Notify(const TNotifyUI& /*notification*/) {}
    virtual std::string GetWindowShowEventName() const { return {}; }
    virtual bool EnableForceClose() const { return true; }
    // An HT… code for a point of the client area.
    virtual LRESULT OnNcHitTest(POINT point);

    // An override sees each message before the controls do, and passes on what it does not keep.
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool OnCreated(bool hasSize) final;
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam) final;
    CControlUI& RequireRoot() const;
    // `size` in device pixels.
    void SizeWithin(SIZE size);
    RECT WorkArea() const;
    std::unique_ptr<CControlUI> ScrolledIfLarge(std::unique_ptr<CControlUI> root, SIZE size);
    template <class T>
    void SetFrameValue(T WindowAttributes::*field, const T& value);

    CPaintManagerUI m_manager;
    std::unique_ptr<WindowFrame> m_frame;
    std::string m_startTime;
    // The layout's root while it lies in a scrolling container of the kit's own, because the window is cut.
    CControlUI* m_scrolled = nullptr;
};

} // namespace ui
