#include "soak/Costs.h"

#include "base/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <span>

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

Costs::Thirds Costs::Compare(const std::vector<Sample>& samples, int64_t soak::Use::*figure) {
    const size_t third = samples.size() / 3;
    const auto slice = [&](size_t from) { return std::span(samples).subspan(from, third); };
    using Kind = Sample::State;
    const auto mean = [&](std::span<const Sample> part, std::optional<Kind> kind) {
        double sum = 0;
        size_t count = 0;
        for (const Sample& sample : part) {
            if (!kind || sample.Kind() == *kind) {
                sum += static_cast<double>(sample.use.*figure);
                ++count;
            }
        }
        return std::pair{count ? sum / static_cast<double>(count) : 0.0, count};
    };
    const auto middle = slice(third), last = slice(samples.size() - third);
    Thirds thirds{mean(slice(0), std::nullopt).first, mean(middle, std::nullopt).first, mean(last, std::nullopt).first,
                  0};
    // Weighted by the fewer of the two thirds' samples in that state.
    std::set<Kind> kinds;
    for (const Sample& sample : middle)
        kinds.insert(sample.Kind());
    double weights = 0, middleSum = 0, growthSum = 0;
    for (const Kind& kind : kinds) {
        const auto [inMiddle, middleCount] = mean(middle, kind);
        const auto [inLast, lastCount] = mean(last, kind);
        const double weight = static_cast<double>(std::min(middleCount, lastCount));
        weights += weight;
        middleSum += weight * inMiddle;
        growthSum += weight * (inLast - inMiddle);
        thirds.matched += std::min(middleCount, lastCount);
    }
    if (thirds.matched >= 3) {
        thirds.middle = middleSum / weights;
        thirds.last = thirds.middle + growthSum / weights;
    } else {
        thirds.matched = 0;
    }
    return thirds;
}

// The threads' mean for each number of open play windows, third by third: a leak rises within one number, while the
// windows' own threads rise only with the number.
void Costs::PrintByState(const std::vector<Sample>& samples) {
    const size_t third = samples.size() / 3;
    std::printf("threads by play windows open (first, middle and last third):\n");
    std::map<int, std::array<std::pair<double, size_t>, 3>> rows;
    for (size_t i = 0; i < 3 * third; ++i) {
        auto& cell = rows[samples[i].playWindows][i / third];
        cell.first += static_cast<double>(samples[i].use.threads);
        ++cell.second;
    }
    for (const auto& [windows, cells] : rows) {
        std::string line;
        for (const auto& [sum, count] : cells)
            line += count ? base::Format("  %6.1f over %4zu", sum / static_cast<double>(count), count)
                          : "           -     ";
        std::printf("  %d windows:%s\n", windows, line.c_str());
    }
}

void Costs::PrintThreadNames(const std::vector<Sample>& samples) {
    const size_t third = samples.size() / 3;
    const auto means = [&](size_t from) {
        std::map<std::string, double> sums;
        for (size_t i = from; i < from + third; ++i) {
            for (const auto& [name, count] : samples[i].use.threadNames)
                sums[name] += count;
        }
        for (auto& [name, sum] : sums)
            sum /= static_cast<double>(third);
        return sums;
    };
    const auto middle = means(third), last = means(samples.size() - third);
    std::map<std::string, std::pair<double, double>> names;
    for (const auto& [name, mean] : middle)
        names[name].first = mean;
    for (const auto& [name, mean] : last)
        names[name].second = mean;
    std::printf("threads by name that differ, middle third against the last:");
    bool any = false;
    for (const auto& [name, means] : names) {
        if (std::abs(means.second - means.first) >= 0.5) {
            std::printf("%s %s %.1f -> %.1f", any ? "," : "", name.c_str(), means.first, means.second);
            any = true;
        }
    }
    std::printf("%s\n", any ? "" : " none");
}

// The last third's mean against the middle third's, for each figure, with as many play windows open. Memory may grow
// by a tenth and 16 MB, handles by a tenth and 64, threads by 6: more is a leak, not the ebb and flow of use. Group
// control is judged apart from this, by its own tests, since a group's players would count as a leak of the third
// that it falls in.
bool Costs::LevelsOff() const {
    std::vector<Sample> samples;
    std::ranges::copy_if(m_samples, std::back_inserter(samples), [](const Sample& sample) { return !sample.inGroup; });
    if (samples.size() < m_samples.size())
        std::printf("%zu of %zu samples were taken in group control and are left out\n",
                    m_samples.size() - samples.size(), m_samples.size());
    if (samples.size() / 3 < 3) {
        std::printf("too few samples to judge: %zu\n", samples.size());
        return false;
    }
    PrintByState(samples);
    PrintThreadNames(samples);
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
        const Thirds thirds = Compare(samples, figure.member);
        const bool ok = thirds.last <= thirds.middle * figure.scale + figure.slack;
        std::printf("%-15s first third %8.1f%s, middle %8.1f%s, last %8.1f%s%s: %s\n", figure.name,
                    shown(thirds.first, figure.unit), figure.unit, shown(thirds.middle, figure.unit), figure.unit,
                    shown(thirds.last, figure.unit), figure.unit,
                    thirds.matched ? base::Format(" (over %zu pairs in the same state)", thirds.matched).c_str()
                                   : " (no state that both thirds saw)",
                    ok ? "level" : "GROWS");
        level = level && ok;
    }
    return level;
}

} // namespace soak
