// The kinds of toolbar button, the order in which a window shows them, and how many of them fit. Pure.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace playkit {

// The numbers are kept in the user's "ToolBar" setting.
enum class ToolKind {
    VolumeUp,
    VolumeDown,
    Rotate,
    Clipboard,
    Screenshot,
    ScreenshotFolder,
    Reboot,
    FactoryReset,
    Shake,
    Gps,
    Keyboard,
    PreviousPad,
    NextPad,
    KeyMapping,
    Arrange,
    TextInput,
    More,
};

inline constexpr std::size_t kToolKindCount = static_cast<std::size_t>(ToolKind::More) + 1;

// What goes with a button's usage event.
enum class ToolEventData { None, State, VolumeUp, VolumeDown };

struct ToolInfo {
    const char* caption;
    const char* label; // under the icon, where three characters fit in a line
    const char* name;  // of its control
    const char* icon;
    int height;             // in the right toolbar, unscaled
    const char* clickEvent; // null when a click is not reported by its kind alone
    ToolEventData clickData;
    const char* showEvent; // null for none
};

const ToolInfo& InfoOf(ToolKind kind);

using ToolList = std::vector<ToolKind>;

// From the "ToolBar" setting, which may be empty or damaged. A kind that it leaves out comes last.
ToolList AndroidToolOrder(std::string_view setting);
ToolList IosToolOrder(bool grade5);

struct ToolSplit {
    ToolList rightBar;
    ToolList moreBar;

    bool operator==(const ToolSplit&) const = default;
};

// `room` is the right toolbar's height, unscaled. It ends in the more button exactly when that has something to open.
ToolSplit SplitTools(std::span<const ToolKind> order, int room);

} // namespace playkit
