#include "input/ImeBridge.h"

#include "base/Encoding.h"
#include "base/Log.h"
#include "base/ScopeExit.h"
#include "session/PlaySettings.h"

namespace playkit {
namespace {

constexpr int kFieldOpened = 0x7FFF;
constexpr int kFieldClosed = 0x7FFC;

} // namespace

ImeBridge::ImeBridge(HWND window, PlayState& state, InputSink& input)
    : m_window(window),
      m_state(state),
      m_input(input),
      m_inputLocal(Tool::regedit::GetInputLocal()),
      m_context(ImmAssociateContext(window, nullptr)) {}

void ImeBridge::OnRecvOutputCursor(int code) {
    if (m_inputLocal && code == kFieldOpened) {
        TS_LOG_INFO("输入法激活");
        ImmAssociateContext(m_window, m_context);
        m_state.deviceImeActive = true;
    } else if (m_inputLocal && code == kFieldClosed) {
        TS_LOG_INFO("输入法完成");
        CloseField();
    }
}

void ImeBridge::CloseField() {
    ImmAssociateContext(m_window, nullptr);
    m_state.deviceImeActive = false;
    // A composition that loses its context is not always told to end.
    m_composing = false;
}

bool ImeBridge::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_IME_STARTCOMPOSITION:
    case WM_IME_ENDCOMPOSITION:
        m_composing = message == WM_IME_STARTCOMPOSITION;
        return true;
    case WM_IME_COMPOSITION:
        if (lParam & GCS_RESULTSTR)
            Type(GetInputText());
        return true;
    // The touch keyboard and the handwriting panel compose nothing: they announce each UTF-16 unit with VK_PACKET.
    case WM_CHAR:
        if (std::exchange(m_unitAnnounced, false))
            OnInjectedUnit(static_cast<wchar_t>(wParam));
        return true;
    case WM_KEYDOWN:
        m_unitAnnounced = LOWORD(wParam) == VK_PACKET;
        [[fallthrough]];
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        return m_composing || LOWORD(wParam) == VK_PACKET || wParam == VK_PROCESSKEY;
    default:
        return false;
    }
}

std::string ImeBridge::GetInputText() const {
    const HIMC context = ImmGetContext(m_window);
    if (!context) {
        TS_LOG_ERROR("Failed to get IME context");
        return {};
    }
    const base::ScopeExit release([&] { ImmReleaseContext(m_window, context); });
    const LONG bytes = ImmGetCompositionStringW(context, GCS_RESULTSTR, nullptr, 0);
    if (bytes <= 0)
        return {};
    std::wstring text(bytes / sizeof(wchar_t), L'\0');
    ImmGetCompositionStringW(context, GCS_RESULTSTR, text.data(), bytes);
    return W2U(text);
}

void ImeBridge::OnInjectedUnit(wchar_t unit) {
    m_units += unit;
    if (!IS_HIGH_SURROGATE(unit))
        Type(W2U(std::exchange(m_units, {})));
}

void ImeBridge::Type(const std::string& text) {
    if (m_state.deviceImeActive && !text.empty())
        m_input.SendText(text);
}

} // namespace playkit
