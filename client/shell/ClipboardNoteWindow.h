// The window of the note that tells how a paste to the devices of group control went, for those who report to it.
// Null while there is none. Any thread.
#pragma once

#include "base/MessagePayload.h"
#include "shell/WindowMessages.h"

#include <windows.h>

#include <atomic>
#include <chrono>
#include <memory>

namespace clipboard_note {

inline std::atomic<HWND> g_window = nullptr;

inline HWND Window() {
    return g_window.load();
}

// Nothing is posted while no note exists.
inline void Post(UINT message, WPARAM wParam, LPARAM lParam) {
    if (const HWND note = Window())
        PostMessageW(note, message, wParam, lParam);
}

// A device's answer to a paste, which `WM_PC_COPY_TO_REMOTE` carries.
struct Answer {
    int padId = -1;
    int result = 0; // 0 when the text arrived
    // When the paste that it answers was sent; the clock's epoch when it answers none that waits.
    std::chrono::steady_clock::time_point sent;
};

inline void PostAnswer(const Answer& answer) {
    if (const HWND note = Window())
        base::PostOwned(note, WM_PC_COPY_TO_REMOTE, std::make_unique<Answer>(answer));
}

} // namespace clipboard_note
