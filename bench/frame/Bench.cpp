/*
 * Collects the measurements, which register themselves while the program's globals are
 * constructed, and lets wmain either list them or run one. A measurement's number is its place in
 * that registration order, so a number from a listing is meant for a later run of the same
 * program. The helpers below report failure by throwing, and wmain turns what a running
 * measurement throws into an error line and a failing exit code.
 */
#include "bench/Bench.h"

#include "base/MessageWindow.h"
#include "base/Process.h"

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <thread>

namespace bench {
namespace {

// A static inside the function exists from the first call, so a measurement in another source file
// can register before this file's own globals are constructed.
std::vector<const Measurement*>& Measurements() {
    static std::vector<const Measurement*> all;
    return all;
}

bool Matches(const Row& row, const std::string& filter) {
    // Any part of the name will do: "group_100" picks group_100_tap_ms and group_100_connect_ms
    // alike.
    return row.name.find(filter) != std::string::npos;
}

void List(const std::string& filter) {
    for (size_t i = 0; i < Measurements().size(); ++i) {
        if (std::ranges::any_of(Measurements()[i]->rows, [&](const Row& row) { return Matches(row, filter); }))
            std::printf("%zu\n", i);
    }
}

// The filter limits only what is printed; the whole measurement runs anyway. A missed goal prints
// "short" but does not throw, so the program still exits with success.
void Run(const Measurement& measurement, const std::string& filter) {
    const std::vector<double> figures = measurement.measure();
    Require(figures.size() == measurement.rows.size(), "there must be one figure per row");
    for (size_t i = 0; i < figures.size(); ++i) {
        const Row& row = measurement.rows[i];
        const bool isMet = row.goal.isUpperLimit ? figures[i] <= row.goal.limit : figures[i] >= row.goal.limit;
        if (Matches(row, filter))
            std::printf("%-30s %9.2f %-7s %6g %s\n", row.name.c_str(), figures[i], row.unit.c_str(), row.goal.limit,
                        isMet ? "ok" : "short");
    }
}

} // namespace

Measurement::Measurement(std::vector<Row> rows, std::function<std::vector<double>()> measure)
    : rows(std::move(rows)), measure(std::move(measure)) {
    // The list keeps the address, so a measurement must outlive its use and stay where it is, as a
    // namespace-scope constant does.
    Measurements().push_back(this);
}

double Median(std::vector<double> samples) {
    Require(!samples.empty(), "no sample was taken");
    std::ranges::sort(samples);
    // For an even count this is the upper of the two middle samples: of 4, index 2, the third
    // smallest.
    return samples[samples.size() / 2];
}

double MedianMs(int calls, const std::function<void()>& action) {
    std::vector<double> times;
    for (int i = 0; i < calls; ++i) {
        const Stopwatch watch;
        action();
        times.push_back(watch.Ms());
    }
    return Median(std::move(times));
}

void Require(bool condition, const std::string& otherwise) {
    if (!condition)
        throw std::runtime_error(otherwise);
}

void Await(const std::function<bool()>& condition, const std::string& otherwise) {
    const Stopwatch waited;
    // The condition is asked before the clock is checked, so one that already holds returns
    // without sleeping. A slow condition can overrun the minute, as time is checked only between
    // calls.
    for (; !condition(); std::this_thread::sleep_for(std::chrono::milliseconds(10)))
        Require(waited.Ms() < 60'000, otherwise);
}

} // namespace bench

// With [FILTER], lists the numbers of the measurements that have such a row; with FILTER NUMBER, runs that one.
int wmain() {
    _setmode(_fileno(stdout), _O_BINARY);
    const std::vector<std::string> arguments = base::CommandLineArguments();
    const std::string filter = arguments.empty() ? "" : arguments[0];
    if (arguments.size() < 2) {
        bench::List(filter);
        return EXIT_SUCCESS;
    }
    CMessageWindow::instance();
    const bench::Measurement& measurement = *bench::Measurements().at(std::stoul(arguments[1]));
    try {
        bench::Run(measurement, filter);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s: %s\n", measurement.rows.front().name.c_str(), error.what());
        return EXIT_FAILURE;
    }
}
