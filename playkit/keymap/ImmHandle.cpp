#include "keymap/ImmHandle.h"

#include <utility>

#include <imm.h>

namespace playkit {
namespace {

class InputContext {
public:
    InputContext() : m_window(GetForegroundWindow()), m_context(ImmGetContext(m_window)) {}
    ~InputContext() {
        if (m_context)
            ImmReleaseContext(m_window, m_context);
    }
    InputContext(const InputContext&) = delete;
    InputContext& operator=(const InputContext&) = delete;

    HIMC Get() const { return m_context; }

private:
    HWND m_window;
    HIMC m_context;
};

} // namespace

void ImmHandle::Save() {
    if (m_saved)
        return;
    m_saved = true;
    m_layout = GetKeyboardLayout(0);
    const InputContext context;
    if (context.Get()) {
        ImmGetConversionStatus(context.Get(), &m_conversion, &m_sentence);
        ImmSetConversionStatus(context.Get(), 0, 0);
    }
    if (HKL us = LoadKeyboardLayoutW(L"00000409", KLF_ACTIVATE))
        ActivateKeyboardLayout(us, 0);
}

void ImmHandle::Restore() {
    if (!std::exchange(m_saved, false))
        return;
    if (m_layout)
        ActivateKeyboardLayout(m_layout, 0);
    const InputContext context;
    if (context.Get())
        ImmSetConversionStatus(context.Get(), m_conversion, m_sentence);
}

} // namespace playkit
