#include "wiring/Feature.h"

#include <vector>

namespace app {
namespace {

std::vector<Feature::Hooks>& Features() {
    static std::vector<Feature::Hooks> features;
    return features;
}

void RunAll(void (*Feature::Hooks::*hook)()) {
    for (const Feature::Hooks& feature : Features()) {
        if (feature.*hook)
            (feature.*hook)();
    }
}

} // namespace

Feature::Feature(Hooks hooks) {
    Features().push_back(hooks);
}

void Feature::WireAll() {
    RunAll(&Hooks::wire);
}

void Feature::StopAll() {
    RunAll(&Hooks::stop);
}

} // namespace app
