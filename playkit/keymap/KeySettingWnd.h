// The bar under the picture while keys are edited: add a pad, add a key, save, clear, close. It never takes the
// keyboard. UI thread only.
#pragma once

#include "popups/BaseWnd.h"

namespace playkit {

class KeySettingWnd final : public BaseWnd {
public:
    class Listener {
    public:
        virtual void OnAddCross() = 0;
        virtual void OnAddSingle() = 0;
        virtual void OnSaveKeys() = 0;
        virtual void OnClearKeys() = 0;
        virtual void OnCloseEditing() = 0;

    protected:
        ~Listener() = default;
    };

    KeySettingWnd(HWND playWindow, Listener& listener);

    // Centred under the play window, or inside its lower edge when the screen ends there, and on top in full screen.
    void Place(bool fullScreen);
    void SetAddCrossEnabled(bool on);
    void SetAddSingleEnabled(bool on);
    void SetSaveEnabled(bool on);

private:
    void InitWnd() override;
    void OnDismiss() override { m_listener.OnCloseEditing(); }

    const HWND m_playWindow;
    Listener& m_listener;
};

} // namespace playkit
