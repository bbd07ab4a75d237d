#include "soak/Costs.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace soak {

void Costs::BlameGrowth(const char* action) {
    if (m_samples.size() < 2)
        return;
    Growth& growth = m_growth[action];
    growth.bytes += m_samples.back().use.privateBytes - m_samples[m_samples.size() - 2].use.privateBytes;
    ++growth.steps;
}

// Which actions the memory grew with, most first: a leak shows as one action whose sum keeps rising with its count,
// while the ebb and flow of use cancels out.
void Costs::PrintGrowthByAction() const {
    std::vector<std::pair<std::string, Growth>> rows(m_growth.begin(), m_growth.end());
    std::ranges::sort(rows, [](const auto& a, const auto& b) { return a.second.bytes > b.second.bytes; });
    std::printf("private memory by action:\n");
    for (const auto& [name, growth] : rows) {
        const double megabytes = static_cast<double>(growth.bytes) / (1024 * 1024);
        std::printf("  %-28s %+8.1f MB over %4d steps, %+6.2f MB each\n", name.c_str(), megabytes, growth.steps,
                    megabytes / growth.steps);
    }
}

// The mean of the last third of the samples against that of the middle third, for each figure. Memory may grow
// by a tenth and 16 MB, handles by a tenth and 64, threads by 6: more is a leak, not the ebb and flow of use. Group
// control is judged apart from this, by its own tests, since a group's players would count as a leak of the third
// that it falls in.
bool Costs::LevelsOff() const {
    std::vector<Sample> samples;
    std::ranges::copy_if(m_samples, std::back_inserter(samples), [](const Sample& sample) { return !sample.inGroup; });
    if (samples.size() < m_samples.size())
        std::printf("%zu of %zu samples were taken in group control and are left out\n",
                    m_samples.size() - samples.size(), m_samples.size());
    const size_t third = samples.size() / 3;
    if (third < 3) {
        std::printf("too few samples to judge: %zu\n", samples.size());
        return false;
    }
    const auto mean = [&](size_t from, int64_t soak::Use::*figure) {
        double sum = 0;
        for (size_t i = from; i < from + third; ++i)
            sum += static_cast<double>(samples[i].use.*figure);
        return sum / static_cast<double>(third);
    };
    struct Figure {
        const char* name;
        int64_t soak::Use::*member;
        double scale;
        double slack;
        const char* unit;
    };
    const Figure figures[]{{"private memory", &soak::Use::privateBytes, 1.10, 16.0 * 1024 * 1024, "MB"},
                           {"handles", &soak::Use::handles, 1.10, 64, ""},
                           {"threads", &soak::Use::threads, 1.0, 6, ""}};
    bool level = true;
    const auto shown = [](double value, const char* unit) { return *unit ? value / (1024 * 1024) : value; };
    for (const Figure& figure : figures) {
        const double first = mean(0, figure.member), middle = mean(third, figure.member),
                     last = mean(samples.size() - third, figure.member);
        const bool ok = last <= middle * figure.scale + figure.slack;
        std::printf("%-15s first third %8.1f%s, middle %8.1f%s, last %8.1f%s: %s\n", figure.name,
                    shown(first, figure.unit), figure.unit, shown(middle, figure.unit), figure.unit,
                    shown(last, figure.unit), figure.unit, ok ? "level" : "GROWS");
        level = level && ok;
    }
    return level;
}

} // namespace soak
