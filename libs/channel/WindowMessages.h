// The numbered window messages that pass between the client and its play windows, across processes or within one.
#pragma once

// To a play window.
inline constexpr unsigned WM_PW_ARRANGE_BEGIN = 3014; // sent before the client moves the window
inline constexpr unsigned WM_PW_ARRANGE_END = 3015;   // posted after the move
inline constexpr unsigned WM_PW_SWITCH_DEV = 3016;    // wParam: non-zero the previous device, 0 the next
inline constexpr unsigned WM_PW_CLOSE = 22025;        // closes the window unless it runs a macro

// From a play window to the client's main window.
inline constexpr unsigned WM_PC_PLAY_LOADING = 3034;
inline constexpr unsigned WM_PC_SYNC_MAIN_CLOSED = 3040;
inline constexpr unsigned WM_PC_PAD_INFO_SYNC = 3668;     // wParam 1, lParam the pad id
inline constexpr unsigned WM_PC_PLAYER_CONNECTED = 11024; // wParam the pad id
inline constexpr unsigned WM_PC_MACRO_SAVED = 21054;      // wParam the pad's grade
inline constexpr unsigned WM_PC_EXIT_PROGRAM = 21066;     // wParam 1: the login has expired
inline constexpr unsigned WM_PC_SYNC_CONNECT_TIMEOUT = 21093;
