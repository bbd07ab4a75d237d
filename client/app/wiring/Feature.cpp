#include "wiring/Feature.h"

#include <vector>

namespace app {
namespace {

std::vector<Feature::Hooks>& Features() {
    static std::vector<Feature::Hooks> features;
    return features;
}

} // namespace

Feature::Feature(Hooks hooks) {
    Features().push_back(hooks);
}

void Feature::WireAll() {
    for (const Hooks& feature : Features()) {
        if (feature.wire)
            feature.wire();
    }
}

void Feature::StopAll(std::span<const Stopper> program) {
    std::vector<Stopper> stoppers(program.begin(), program.end());
    for (const Hooks& feature : Features()) {
        if (feature.stop)
            stoppers.push_back(*feature.stop);
    }
    RunStop(stoppers);
}

} // namespace app
