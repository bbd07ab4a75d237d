// The client's costs as the soak samples them after each step: which actions its memory grew with, and whether its
// memory, handles and threads have levelled off by the end. The soak's thread alone uses it.
#pragma once

#include "soak/Host.h"

#include <map>
#include <string>
#include <vector>

namespace soak {

struct Sample {
    double minutes;
    soak::Use use;
    // The client then plays every other device of the group itself, each with threads and buffers of its own.
    bool inGroup = false;
};

class Costs {
public:
    void Add(const Sample& sample) { m_samples.push_back(sample); }
    const std::vector<Sample>& Samples() const { return m_samples; }

    // Counts the change of private memory since the sample before towards the action of this step.
    void BlameGrowth(const char* action);
    void PrintGrowthByAction() const;
    bool LevelsOff() const;

private:
    std::vector<Sample> m_samples;
    struct Growth {
        int64_t bytes = 0;
        int steps = 0;
    };
    std::map<std::string, Growth> m_growth;
};

} // namespace soak
