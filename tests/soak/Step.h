// What the soak's actions and checks share: the devices and the programs that they play with, and the precondition
// that skips an action when it does not hold. The soak's thread.
#pragma once

#include "base/Text.h"

#include <random>
#include <string>

namespace soak {

// How many devices the simulator plays.
constexpr int kDevices = 12;
// Tiles of the demo account that show without scrolling.
constexpr int kPlayable = 6;
// The play windows that the soak opens at most.
constexpr int kMostWindows = 4;
constexpr char kViewer[] = "PadViewer.exe";

inline std::string PadCode(int number) {
    return base::Format("PAD%04d", number);
}

// A precondition that does not hold: the action is skipped.
struct Skip {
    std::string why;
};

inline void Need(bool holds, const std::string& why) {
    if (!holds)
        throw Skip{why};
}

inline int Pick(std::mt19937_64& random, int low, int high) {
    return std::uniform_int_distribution(low, high)(random);
}

} // namespace soak
