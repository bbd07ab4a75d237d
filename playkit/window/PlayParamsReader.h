// Takes a play parameter map into a window's state and into what the process's windows share. UI thread only.
#pragma once

#include "channel/PlayParams.h"
#include "model/PlayState.h"

namespace playkit {

// Gives what to tell the user when the map does not name the user in full, or else nothing.
[[nodiscard]] std::string InitParams(const channel::PlayParamMap& map, PlayState& state);

// 0 writes everything, 4 nothing; a negative level changes nothing. Also sets the streaming layer's log.
void UpdateLogLevel(int level);

} // namespace playkit
