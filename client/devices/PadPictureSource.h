// Where the tiles' pictures come from: screenshots and preview streams. The device centre owns one per account and
// calls it on the UI thread; its destructor ends all work.
#pragma once

#include "shell/PadPicture.h"

#include <vector>

class PadPictureSource {
public:
    virtual ~PadPictureSource() = default;

    // The tiles in view that need screenshots, and those that offer a preview stream. Each replaces the former set.
    virtual void SetPadList(std::vector<PadThumbItem> pads) = 0;
    virtual void SetVisiblePads(std::vector<int> padIds) = 0;

    // The player of a tile in view has connected.
    virtual void StartPadPreview(int padId) = 0;
    virtual void RemovePlayer(int padId) = 0;
    // The player of that id has ended: removed while it is still the device's preview, and true then. False for a
    // player that is not a preview, or one whose place another has taken.
    virtual bool RemoveEndedPlayer(int padId, unsigned playerId) = 0;
    // The list is about to be loaded anew.
    virtual void CloseAllPlayers() = 0;
};
