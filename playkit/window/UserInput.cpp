#include "window/UserInput.h"

#include "base/ClipBoard.h"
#include "input/ClipboardText.h"
#include "popups/PlayBoxes.h"

namespace playkit {

UserInput::UserInput(PlayWindow& window, KeyMapping& mapping)
    : m_window(window),
      m_mapping(mapping),
      m_ime(window.Handle(), window.State(), window.Input()),
      m_mouse(window.Input(), mapping),
      m_pinch(window.Input()) {}

bool UserInput::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_ime.OnMessage(message, wParam, lParam))
        return false;

    switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
        if (message == WM_KEYDOWN && wParam == VK_ESCAPE)
            m_window.SetFullScreen(false);
        KeyInput(static_cast<int>(wParam), message == WM_KEYDOWN);
        return true;
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        KeyInput(static_cast<int>(wParam), message == WM_SYSKEYDOWN);
        // Alt+F4 must still close the window.
        return wParam != VK_F4;
    case WM_MOUSEWHEEL:
        if (GET_KEYSTATE_WPARAM(wParam) & MK_CONTROL)
            m_pinch.Start(GET_WHEEL_DELTA_WPARAM(wParam) > 0);
        return true;
    case WM_KILLFOCUS:
        ReleaseAll();
        return false;
    default:
        return false;
    }
}

void UserInput::ReleaseAll() {
    for (const DeviceKey key : m_keys.ReleaseAll())
        m_window.Input().SendKey(key);
    m_mouse.Lift();
    m_pinch.Cancel();
    m_mapping.ReleaseAll();
}

void UserInput::KeyInput(int virtualKey, bool down) {
    InputSink& input = m_window.Input();
    // A release still ends a press that the device and the group have had.
    if (down && !input.IsOnline())
        return;
    const KeyStroke stroke{virtualKey, down, GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0,
                           (GetKeyState(VK_CAPITAL) & 1) != 0};
    const KeyOutcome outcome = m_keys.Translate(stroke, {m_mapping.IsOn(), m_window.State().deviceImeActive});

    for (const DeviceKey key : outcome.keys)
        input.SendKey(key);
    if (!outcome.text.empty())
        input.SendText(outcome.text);
    if (outcome.mappedKey) {
        if (!std::exchange(m_keyOpReported, true))
            m_window.Host().Report("padkeyop_report",
                                   base::JsonObject({{"ctrl", m_window.State().syncMode ? "sync" : "one"}}));
        m_mapping.OnMappedKey(*outcome.mappedKey, down);
    }
    if (outcome.paste && input.IsOnline())
        Paste();
}

void UserInput::Paste() {
    m_window.Host().Report("padctr_cp_report");
    const ClipboardText paste = PreparePaste(util::ClipBoard::GetClipBoardText(m_window.Handle()).value_or(""));
    if (!paste.text.empty())
        m_window.Input().SendClipboard(paste.text);
    if (paste.cut)
        ShowToast(m_window.Handle(), "最多一次粘贴4096个字符");
}

} // namespace playkit
