// Offers the update that the service demands before it lets this client log in. UI thread.
#pragma once

#include "account/login/LoginOutcome.h"

#include <windows.h>

// For the outcomes ForcedUpdate and VersionCheck. Ends the program when the updater runs, and when the user declines
// an update that the version check makes compulsory.
void PromptForUpdate(HWND owner, LoginOutcome outcome, const UpdateOffer& offer);
