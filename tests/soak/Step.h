// What every action of the soak shares: a precondition that does not hold skips the action. The soak's thread.
#pragma once

#include <random>
#include <string>

namespace soak {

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
