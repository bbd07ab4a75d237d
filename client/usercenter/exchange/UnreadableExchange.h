// How an exchange window ends when the service took the request but its answer cannot be read. UI thread.
#pragma once

#include "shell/WindowBaseUI.h"

// What the service did shows in the device list, which reloads: the user is sent there with `text` rather than told
// of a failure that may not have happened, and the window closes once the box is gone.
void EndUnreadableExchange(WindowBaseUI& window, const char* text);
