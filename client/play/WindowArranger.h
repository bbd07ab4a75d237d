// Moves the open play windows into rows on the first one's monitor, by the user's settings. UI thread.
#pragma once

#include "play/PlayWndRegistry.h"

void ArrangeWnds(const std::vector<PlayWndInfo>& windows);
