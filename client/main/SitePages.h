// The pages of the service's web site that the main window opens in the user's browser. UI thread.
#pragma once

#include <string>

// Tells a page who the user and the client are: signed, then percent-encoded. It goes to the user's browser on its
// command line, which every program can read, so it holds no session and no token.
std::string BuildWebQuery();

void OpenInvitationPage();
void OpenHelpPage();
