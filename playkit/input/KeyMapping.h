// What a play window's input needs of key mapping, which turns keys into touches. This base maps nothing.
// UI thread only.
#pragma once

#include "model/VideoView.h"
#include "stream/wire/Messages.h"

#include <string>

#include <windows.h>

namespace playkit {

class KeyMapping {
public:
    virtual ~KeyMapping() = default;

    virtual bool IsOn() const { return false; }
    // While the user places keys, the picture is dimmed and takes no touches.
    virtual bool IsEditing() const { return false; }

    virtual void OnMappedKey(int /*virtualKey*/, bool /*down*/) {}
    // True when the mouse has joined the mapped touches, and so is not to be sent by itself.
    virtual bool TakeMouse(wire::TouchAction, player::Point /*onPicture*/) { return false; }
    // Lifts every mapped touch.
    virtual void ReleaseAll() {}
    // The picture was right-clicked while keys are placed: a new key there, in screen pixels.
    virtual void AddKeyAt(POINT /*screen*/) {}

    // The picture has moved, turned or changed its size.
    virtual void RelayoutKeyMapping() {}
    // Forgets the keys that it holds and, when on, asks the host for those of the window's device.
    virtual void Reload() {}

    // The host's answers. A list is the device's whole mapping; no text at all is one that the host could not have.
    virtual void ApplyKeyMappingList(const std::string& /*json*/) {}
    virtual void OnKeyMappingSaved(int /*result*/) {}
};

} // namespace playkit
