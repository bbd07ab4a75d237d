// What the device commands ask of the page that shows the list. UI thread.
#pragma once

#include <windows.h>

#include <string>

class PadListOwner {
public:
    virtual HWND OwnerWindow() const = 0;
    virtual void SetWaiting(bool waiting) = 0;

    virtual void RefreshPadList() = 0;
    // The device's record has changed in the store.
    virtual void RefreshTileFromStore(int padId) = 0;
    // Something that the tiles show besides the records has changed.
    virtual void ScheduleDraw() = 0;
    virtual void BeginRename(int padId, const std::string& text) = 0;

protected:
    ~PadListOwner() = default;
};
