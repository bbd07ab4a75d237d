// Gives other devices the size of one play window, for the next time that their windows open. UI thread.
#pragma once

#include "play/PlayWndRegistry.h"
#include "service/PadInfo.h"

namespace ShowSyncWndSzMgr {

// Each of `pads` keeps the centre that its window had. The user's one size for all windows is switched off.
void SaveShowSyncWndSz(const PlayWndInfo& model, const std::vector<PadInfo>& pads);

} // namespace ShowSyncWndSzMgr
