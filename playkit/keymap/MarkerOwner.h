// What the key editor's marker windows tell the overlay that owns them. UI thread only.
#pragma once

#include <string>

#include <windows.h>

namespace playkit {

class MarkerOwner {
public:
    // Rectangles are the marker window's, in screen pixels.
    virtual void OnSingleNamed(int id, const std::string& name) = 0;
    virtual void OnSingleMoved(int id, const RECT& window) = 0;
    // Also when the user left a new key without a name.
    virtual void OnSingleRemoved(int id) = 0;

    virtual void OnPadNamed(int letter, const std::string& name) = 0;
    virtual void OnPadMoved(const RECT& window) = 0;
    virtual void OnPadRemoved() = 0;

    // Where markers must stay, in screen pixels.
    virtual RECT MarkerArea() const = 0;

protected:
    ~MarkerOwner() = default;
};

} // namespace playkit
