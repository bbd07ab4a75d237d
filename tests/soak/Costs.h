// The client's costs as the soak samples them after each step: which actions its memory grew with, and whether its
// memory, handles and threads have levelled off by the end. The soak's thread alone uses it.
#pragma once

#include "soak/Host.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace soak {

struct Sample {
    double minutes;
    soak::Use use;
    // The client then plays every other device of the group itself, each with threads and buffers of its own.
    bool inGroup = false;
    // What the client has open costs it threads of its own: the main window its pools of workers, which end with its
    // login, group control the pool of its players, which stays until then, and each play window more.
    bool loggedIn = false;
    bool grouped = false;
    int playWindows = 0;
    using State = std::tuple<bool, bool, int>;
    State Kind() const { return {loggedIn, grouped, playWindows}; }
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
    // The last third's mean against the middle third's, each over the samples taken in the same state (logged in or
    // not, with as many play windows open) as some in the other third, so that a third that happens to spend more of
    // its time logged in or playing more windows is not taken for a leak.
    struct Thirds {
        double first, middle, last;
        size_t matched;
    };
    static Thirds Compare(const std::vector<Sample>& samples, int64_t soak::Use::*figure);
    static void PrintByState(const std::vector<Sample>& samples);
    // The names of the threads whose number differs between the middle and the last third, with their means.
    static void PrintThreadNames(const std::vector<Sample>& samples);

    std::vector<Sample> m_samples;
    struct Growth {
        int64_t bytes = 0;
        int steps = 0;
    };
    std::map<std::string, Growth> m_growth;
};

} // namespace soak
