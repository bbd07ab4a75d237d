// The window of the note that tells how a paste to the devices of group control went, for those who report to it.
// Null while there is none. Any thread.
#pragma once

#include <windows.h>

#include <atomic>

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

} // namespace clipboard_note
