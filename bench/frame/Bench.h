// The frame of "./dev bench". A file in an area's folder adds rows by defining a measurement:
//
//     const bench::Measurement kScroll({{"scroll_ms", "ms", bench::AtMost(8)}}, [] {
//         return std::vector{bench::MedianMs(100, [] { ... })};
//     });
//
// Each measurement runs alone, in a process and a copy of the program folder of its own, on its UI thread.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Goal {
    double limit;
    bool isUpperLimit;
};

constexpr Goal AtMost(double limit) {
    return {limit, true};
}
constexpr Goal AtLeast(double limit) {
    return {limit, false};
}

struct Row {
    std::string name;
    // One word; "x" for a ratio.
    std::string unit;
    Goal goal;
};

struct Measurement {
    // `measure` returns one figure per row, or throws when it cannot take them.
    Measurement(std::vector<Row> rows, std::function<std::vector<double>()> measure);

    std::vector<Row> rows;
    std::function<std::vector<double>()> measure;
};

class Stopwatch {
public:
    double Ms() const { return std::chrono::duration<double, std::milli>(Clock::now() - m_start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_start = Clock::now();
};

double Median(std::vector<double> samples);

// The median time of that many calls.
double MedianMs(int calls, const std::function<void()>& action);

// Throws when something that the figure depends on has not happened.
void Require(bool condition, const std::string& otherwise);

// Asks every 10 ms; throws when the condition has not come true within a minute.
void Await(const std::function<bool()>& condition, const std::string& otherwise);

} // namespace bench
