// A short note over a window that closes by itself after a while, or by its "close_btn". Run it modally. UI thread.
#pragma once

#include "shell/WindowBaseUI.h"

#include <chrono>

class TimedNote : public WindowBaseUI {
public:
    static constexpr std::chrono::milliseconds kShown{3000};

    struct Look {
        const char* layout;
        const char* className;
        // From the top of the owner's window, unscaled; the note is centred across it.
        int top = 0;
    };

    // A text that is not empty goes into the layout's "label".
    TimedNote(HWND owner, const Look& look, std::string text = {}, std::chrono::milliseconds shown = kShown);

private:
    static constexpr UINT_PTR kCloseTimer = 1;

    void InitWnd() override;
    void PlaceWnd() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    const int m_top;
    const std::string m_text;
    const std::chrono::milliseconds m_shown;
};
