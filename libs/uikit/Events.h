// What controls receive (events) and what they tell their window (notifications). UI thread.
#pragma once

#include <string_view>

#include "uikit/Export.h"
#include "uikit/Geometry.h"

namespace ui {

class CControlUI;

// The numbers of the mouse events cross to the play window's host and must stay.
enum class EventType {
    KeyDown = 2,
    KeyUp = 3,
    Char = 4,
    MouseMove = 9,
    MouseLeave = 10, // enter and leave cover a control together with its children, and are not passed up
    MouseEnter = 11,
    ButtonDown = 13,
    ButtonUp = 14,
    RButtonDown = 15,
    RButtonUp = 16,
    DblClick = 19, // in place of the second ButtonDown
    ScrollWheel = 21,
    CaptureLost = 22, // a press ended without a ButtonUp
    KillFocus = 24,
    SetFocus = 25,
    Timer = 28,
};

struct TEventUI {
    EventType type;
    POINT point{};      // the pointer, in device pixels of the client area
    UINT key = 0;       // the virtual key, or the UTF-16 unit of Char
    int wheelDelta = 0; // WHEEL_DELTA for one notch away from the user
    UINT timerId = 0;

    bool IsPress() const { return type == EventType::ButtonDown || type == EventType::DblClick; }
};

enum class NotifyType {
    WindowInit, // from the root, once, after the first layout
    Click,      // an option sends it before it toggles
    DbClick,    // from every named control under the pointer, innermost first, up to a button
    Menu,       // right button up on a control with menu="true"
    Return,
    Link,  // wParam: the link's index
    Timer, // wParam: the timer's id
    Scroll,
    TextChanged, // by the user only
    SelectChanged,
    TabSelect,  // wParam: the new index; lParam: the old one
    ItemClick,  // from the row
    ItemSelect, // from the list or combo; wParam: the new index; lParam: the old one
    TreeItemDbClick,
    HeaderClick,
    ValueChanging, // while a slider is dragged
    ValueChanged,
    SetFocus,
    KillFocus,
    MouseEnter, // enter and leave: from controls with hovernotify="true"
    MouseLeave,
    LeftButtonDown, // down and up: from whatever can be clicked, and from edits
    LeftButtonUp,
};

struct UIKIT_API TNotifyUI {
    NotifyType type;
    CControlUI* sender; // never null, and alive until the notification has been handled
    POINT point{};      // the pointer, in device pixels of the client area
    WPARAM wParam = 0;
    LPARAM lParam = 0;

    bool IsFrom(std::string_view senderName) const;
    bool Is(NotifyType wanted, std::string_view senderName) const { return type == wanted && IsFrom(senderName); }
};

} // namespace ui
