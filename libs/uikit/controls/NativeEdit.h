// The system's edit control, as a child window that types for a CEditUI. UI thread.
#pragma once

#include <optional>
#include <string>

#include "base/Handles.h"
#include "uikit/render/Canvas.h"

namespace ui {

class CEditUI;

class NativeEdit {
public:
    NativeEdit(CEditUI& owner, HWND host, DWORD style);
    ~NativeEdit();
    NativeEdit(const NativeEdit&) = delete;
    NativeEdit& operator=(const NativeEdit&) = delete;

    // Answers the messages that an edit sends to its parent; nothing for any other.
    static std::optional<LRESULT> Reflect(UINT message, WPARAM wParam, LPARAM lParam);

    HWND Window() const { return m_window; }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    int Ask(UINT message, int argument = 0) const { return static_cast<int>(Send(message, argument)); }
    // Lines end in "\n" on this side.
    std::string Text() const;
    void SetText(std::string_view text);
    // Only `visible` of `rect` shows; both are in the host's client area.
    void Place(const RECT& rect, const RECT& visible, HFONT font);
    // Hands over a press on the host, so that it sets the caret and can start a selection.
    void Press(POINT point, bool twice) const;
    // Draws the lines in view as the native control would, for when it cannot: hidden, or in a layered window.
    void Mirror(Canvas& canvas, const TextStyle& style, bool withSelection) const;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Unhook();
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    bool IsHeld(UINT message, WPARAM key) const;
    bool HandleKey(UINT message, WPARAM key, LPARAM lParam);
    HBRUSH PrepareColors(HDC dc);
    void PaintCue();
    std::wstring WideText() const;

    CEditUI& m_owner;
    HWND m_window;
    // The control's own procedure, which ours stands in front of.
    WNDPROC m_native = nullptr;
    RECT m_rect{};
    std::optional<RECT> m_visible;
    HFONT m_font = nullptr;
    base::UniqueBrush m_brush;
    Color m_brushColor = 0;
    bool m_changed = false;
    bool m_settingText = false;
    bool m_handling = false;
};

} // namespace ui
