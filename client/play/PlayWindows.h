// What the client does to play windows, which may belong to a process that has stopped answering: nothing here waits
// for one. UI thread.
#pragma once

#include <windows.h>

#include <string>

namespace play_window {

// Restores the window and puts it in front.
void Raise(HWND window);
void Show(HWND window, bool show);
void SetTopMost(HWND window, bool on);
// Restores the window and shows it there, above all others.
void PlaceOnTop(HWND window, const RECT& rect);
// As it is when not minimised.
SIZE NormalSize(HWND window);

// What a box or dialog over the play window is owned by: the window itself, or the main window when the play window
// does not answer (a modal one disables its owner, and that waits for the owner's thread). Waits a moment at most.
HWND AnsweringOwner(HWND window);

// A notice over the play window, or over the main window when that one does not answer. Both calls return at once.
void ShowTipBox(HWND window, std::string text);
// A notice over the main window.
void ShowToast(std::string text);

} // namespace play_window
