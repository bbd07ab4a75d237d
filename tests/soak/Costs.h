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
    // Each play window's viewer talks to the client through a channel, whose threads are the client's.
    int playWindows = 0;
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
    // The last third's mean against the middle third's, each over the samples taken with as many play windows open as
    // some in the other third, so that a third that happens to play more windows is not taken for a leak.
    struct Thirds {
        double first, middle, last;
        size_t matched;
    };
    static Thirds Compare(const std::vector<Sample>& samples, int64_t soak::Use::*figure);
    static void PrintByWindows(const std::vector<Sample>& samples);
    // The names of the threads whose number differs between the two thirds, with their means.
    static void PrintThreadNames(const std::vector<Sample>& samples);

    std::vector<Sample> m_samples;
    struct Growth {
        int64_t bytes = 0;
        int steps = 0;
    };
    std::map<std::string, Growth> m_growth;
};

} // namespace soak
