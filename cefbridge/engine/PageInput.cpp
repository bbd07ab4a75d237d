#include "cefbridge/engine/PageInput.h"

#include "base/ClipBoard.h"
#include "base/Encoding.h"

#include <windowsx.h>

namespace engine {
namespace {

using base::JsonObject;

constexpr int kAlt = 1;
constexpr int kControl = 2;
constexpr int kShift = 8;
constexpr double kPixelsPerNotch = 100;

struct MouseButton {
    const char* name;
    UINT down;
    UINT up;
    WPARAM held;
    int bit;
};

constexpr MouseButton kButtons[] = {
    {"left", WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, 1},
    {"right", WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON, 2},
    {"middle", WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON, 4},
};

bool IsDown(int key) {
    return GetKeyState(key) < 0;
}

int Modifiers() {
    return (IsDown(VK_MENU) ? kAlt : 0) | (IsDown(VK_CONTROL) ? kControl : 0) | (IsDown(VK_SHIFT) ? kShift : 0);
}

// A key event's "key".
std::string KeyName(UINT key) {
    static const std::map<UINT, const char*> kNames{
        {VK_BACK, "Backspace"},  {VK_TAB, "Tab"},          {VK_RETURN, "Enter"},   {VK_SHIFT, "Shift"},
        {VK_CONTROL, "Control"}, {VK_MENU, "Alt"},         {VK_ESCAPE, "Escape"},  {VK_PRIOR, "PageUp"},
        {VK_NEXT, "PageDown"},   {VK_END, "End"},          {VK_HOME, "Home"},      {VK_LEFT, "ArrowLeft"},
        {VK_UP, "ArrowUp"},      {VK_RIGHT, "ArrowRight"}, {VK_DOWN, "ArrowDown"}, {VK_INSERT, "Insert"},
        {VK_DELETE, "Delete"},
    };
    if (const auto named = kNames.find(key); named != kNames.end())
        return named->second;
    if (key >= VK_F1 && key <= VK_F24)
        return base::Format("F%u", key - VK_F1 + 1);
    const auto character = static_cast<wchar_t>(MapVirtualKeyW(key, MAPVK_VK_TO_CHAR));
    const std::string name = character ? W2U({&character, 1}) : "Unidentified";
    return character && !IsDown(VK_SHIFT) ? base::ToLower(name) : name;
}

InputCommand InsertText(const std::string& text) {
    return {"Input.insertText", JsonObject({{"text", text}})};
}

std::optional<InputCommand> Key(HWND window, bool down, UINT key) {
    // The input method's keys and injected characters arrive as text.
    if (key == VK_PROCESSKEY || key == VK_PACKET)
        return std::nullopt;
    const int modifiers = Modifiers();
    // A headless browser has a clipboard of its own.
    if (down && ((key == 'V' && modifiers == kControl) || (key == VK_INSERT && modifiers == kShift)))
        return InsertText(util::ClipBoard::GetClipBoardText(window).value_or(""));
    return InputCommand{"Input.dispatchKeyEvent", JsonObject({{"type", down ? "rawKeyDown" : "keyUp"},
                                                              {"windowsVirtualKeyCode", key},
                                                              {"key", KeyName(key)},
                                                              {"modifiers", modifiers}})};
}

InputCommand Mouse(const char* type, POINT point, WPARAM keys) {
    Json::Value params = JsonObject({{"type", type},
                                     {"x", static_cast<int>(point.x)},
                                     {"y", static_cast<int>(point.y)},
                                     {"modifiers", Modifiers()}});
    int held = 0;
    for (const MouseButton& button : kButtons) {
        if (!(keys & button.held))
            continue;
        held |= button.bit;
        params["button"] = button.name;
    }
    params["buttons"] = held;
    return {"Input.dispatchMouseEvent", std::move(params)};
}

} // namespace

std::optional<InputCommand> PageInput::Translate(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                                 double scale) {
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        return KeyDown(window, static_cast<UINT>(wParam));
    case WM_KEYUP:
    case WM_SYSKEYUP:
        m_heldKeys.erase(static_cast<UINT>(wParam));
        return Key(window, false, static_cast<UINT>(wParam));
    case WM_CHAR:
        return Character(static_cast<wchar_t>(wParam));
    case WM_MOUSEMOVE:
        return Mouse("mouseMoved", point, wParam);
    case WM_MOUSELEAVE:
        return Mouse("mouseMoved", {-1, -1}, 0);
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL: {
        ScreenToClient(window, &point);
        InputCommand wheel = Mouse("mouseWheel", point, GET_KEYSTATE_WPARAM(wParam));
        const double pixels = scale * kPixelsPerNotch * GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
        wheel.params["deltaX"] = message == WM_MOUSEHWHEEL ? pixels : 0;
        wheel.params["deltaY"] = message == WM_MOUSEWHEEL ? -pixels : 0;
        return wheel;
    }
    default:
        break;
    }
    for (const MouseButton& button : kButtons) {
        if (message != button.down && message != button.up)
            continue;
        InputCommand click = Mouse(message == button.down ? "mousePressed" : "mouseReleased", point, wParam);
        m_pressed = message == button.down ? m_pressed | button.held : m_pressed & ~button.held;
        click.params["button"] = button.name;
        click.params["clickCount"] = message == button.down ? CountClick(message, point) : m_clicks;
        return click;
    }
    return std::nullopt;
}

std::vector<InputCommand> PageInput::ReleaseButtons() {
    std::vector<InputCommand> releases;
    for (const MouseButton& button : kButtons) {
        if (!(m_pressed & button.held))
            continue;
        m_pressed &= ~button.held;
        InputCommand release = Mouse("mouseReleased", m_lastPress, m_pressed);
        release.params["button"] = button.name;
        release.params["clickCount"] = m_clicks;
        releases.push_back(std::move(release));
    }
    return releases;
}

std::vector<InputCommand> PageInput::ReleaseKeys(HWND window) {
    std::vector<InputCommand> releases;
    for (const UINT key : std::exchange(m_heldKeys, {})) {
        if (std::optional<InputCommand> up = Key(window, false, key))
            releases.push_back(std::move(*up));
    }
    return releases;
}

std::optional<InputCommand> PageInput::KeyDown(HWND window, UINT key) {
    std::optional<InputCommand> down = Key(window, true, key);
    // A paste reaches the page as text, without its key.
    if (down && std::string_view(down->method) == "Input.dispatchKeyEvent")
        m_heldKeys.insert(key);
    return down;
}

// Windows counts only to two, and a page selects a paragraph at three.
int PageInput::CountClick(UINT message, POINT point) {
    const auto time = static_cast<DWORD>(GetMessageTime());
    const bool repeats = message == m_lastPressMessage && time - m_lastPressTime <= GetDoubleClickTime() &&
                         std::abs(point.x - m_lastPress.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                         std::abs(point.y - m_lastPress.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    m_lastPress = point;
    m_lastPressMessage = message;
    m_lastPressTime = time;
    return m_clicks = repeats ? m_clicks + 1 : 1;
}

std::optional<InputCommand> PageInput::Character(wchar_t unit) {
    m_typed += unit;
    if (IS_HIGH_SURROGATE(unit))
        return std::nullopt;
    const std::string text = W2U(std::exchange(m_typed, {}));
    if (text.size() > 1)
        return InsertText(text);
    // The other control characters have done their work as keys.
    if ((unit < L' ' && unit != L'\r') || unit > L'~')
        return std::nullopt;
    return InputCommand{"Input.dispatchKeyEvent",
                        JsonObject({{"type", "char"}, {"text", text}, {"key", unit == L'\r' ? "Enter" : text}})};
}

} // namespace engine
