// The choices around a camera that depend on nothing but values: which of its formats to capture in, how a device
// is known again, and what the chooser does when it opens. Pure, any thread.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace camera {

// One entry of the list of cameras.
struct CameraDevice {
    // The part of the moniker's display name from "usb" to the closing brace; empty when there is none.
    std::string id;
    std::string name;
    // Among all video input monikers, counting those that could not be read.
    int index = 0;

    bool operator==(const CameraDevice&) const = default;
};

std::string CameraIdOf(const std::string& displayName);

struct CaptureSize {
    int width = 0;
    int height = 0;

    bool operator==(const CaptureSize&) const = default;
};

// `formats` maps each width that the camera offers to its first height. The narrowest format that covers the picture
// on its side (at least `height` wide and `width` high); else the widest; else 640 x 480.
CaptureSize ChooseCaptureSize(const std::map<int, int>& formats, int width, int height);

// The user's camera settings, as the settings window and the chooser keep them.
struct CameraSettings {
    bool allowed = false;
    std::string rememberedId;
    // Shows the list once, even with a remembered camera.
    bool skipRemembered = false;
};

struct OpeningChoice {
    enum class Kind { NoCamera, Refused, StartRemembered, ShowList };
    Kind kind;
    // The camera to start, for StartRemembered.
    int index = -1;
};

OpeningChoice ChooseOpening(const std::vector<CameraDevice>& cameras, const CameraSettings& settings);

} // namespace camera
