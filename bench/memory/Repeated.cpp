/*
 * Repeats an action in batches and works out how much the watched processes grow per repetition.
 * Repeat lets each process settle through WhenIdle before it takes a reading, so that work still
 * winding down is not mistaken for growth. The reading after the first batch is the baseline, and
 * the last one is compared with it. Progress and changed kinds go to stderr, while the growth is
 * returned.
 */
#include "Repeated.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace bench {
namespace {

using namespace std::chrono_literals;

// Memory is left out, so shifting byte counts do not prolong the wait in WhenIdle.
bool SameCounts(const OutsideUse& a, const OutsideUse& b) {
    return a.kernelHandles == b.kernelHandles && a.gdiObjects == b.gdiObjects && a.windows == b.windows &&
           a.threads == b.threads;
}

// Once the counts have not changed for eleven seconds, or after a minute: a worker of a pool that has had no task for
// ten seconds ends, with its thread's handles.
OutsideUse WhenIdle(const Watched& watched) {
    constexpr auto kStep = 250ms;
    // 44 steps of 250 ms make the eleven seconds and 240 make the minute, to which the time for
    // the snapshots themselves is added.
    constexpr int kStillSteps = 44;
    constexpr int kMostSteps = 240;
    OutsideUse last = OutsideUse::Of(watched.process, watched.program);
    int still = 0;
    for (int step = 0; step < kMostSteps && still < kStillSteps; ++step) {
        std::this_thread::sleep_for(kStep);
        OutsideUse now = OutsideUse::Of(watched.process, watched.program);
        // Each snapshot is compared with the one just before it, and any change starts the count
        // of still steps again.
        still = SameCounts(now, last) ? still + 1 : 0;
        last = std::move(now);
    }
    return last;
}

void Print(const std::string& name, size_t process, int done, const OutsideUse& use) {
    std::fprintf(stderr,
                 "%-18s p%zu %4d: private %8.1f MB resident %8.1f MB handles %5lld gdi %5lld windows %4lld threads "
                 "%3lld\n",
                 name.c_str(), process, done, static_cast<double>(use.privateBytes) / (1 << 20),
                 static_cast<double>(use.residentBytes) / (1 << 20), static_cast<long long>(use.kernelHandles),
                 static_cast<long long>(use.gdiObjects), static_cast<long long>(use.windows),
                 static_cast<long long>(use.threads));
}

void PrintChanges(const std::string& name, const char* what, const std::map<std::string, int64_t>& before,
                  const std::map<std::string, int64_t>& after) {
    // Merging both maps gives a kind found on one side only a zero on the other, so a new kind
    // shows as "Key 0->1".
    std::map<std::string, std::pair<int64_t, int64_t>> rows;
    for (const auto& [kind, count] : before)
        rows[kind].first = count;
    for (const auto& [kind, count] : after)
        rows[kind].second = count;
    std::string line;
    for (const auto& [kind, counts] : rows) {
        if (counts.first != counts.second)
            line += " " + kind + " " + std::to_string(counts.first) + "->" + std::to_string(counts.second);
    }
    std::fprintf(stderr, "%-18s %s changed:%s\n", name.c_str(), what, line.empty() ? " none" : line.c_str());
}

} // namespace

Growth Repeat(const std::string& name, const std::vector<Watched>& watched, int batches, int perBatch,
              const std::function<void(int)>& action) {
    // Growth needs two batches or more, so a smaller value is ignored, as is text that is not a
    // number, which atoi turns into 0.
    if (const char* asked = std::getenv("TESSARUNE_LEAK_BATCHES"); asked && std::atoi(asked) > 1)
        batches = std::atoi(asked);
    int done = 0;
    // One call ahead of the batches; its reading is printed but replaced by the first batch's, so
    // one-time costs stay out of the growth.
    action(done++);
    std::vector<OutsideUse> first, last;
    for (size_t i = 0; i < watched.size(); ++i) {
        last.push_back(WhenIdle(watched[i]));
        Print(name, i, done, last.back());
    }
    for (int batch = 0; batch < batches; ++batch) {
        for (int i = 0; i < perBatch; ++i)
            action(done++);
        for (size_t i = 0; i < watched.size(); ++i) {
            last[i] = WhenIdle(watched[i]);
            Print(name, i, done, last[i]);
        }
        if (batch == 0)
            first = last;
    }
    for (size_t i = 0; i < watched.size(); ++i) {
        PrintChanges(name + " p" + std::to_string(i), "handles", first[i].handlesByType, last[i].handlesByType);
        PrintChanges(name + " p" + std::to_string(i), "gdi", first[i].gdiByKind, last[i].gdiByKind);
    }
    // The first batch precedes the baseline and does not count. With 5 batches of 10, 40
    // repetitions lie between the readings, so going from 300 to 340 handles gives 1.0 each.
    const double repetitions = static_cast<double>(perBatch * (batches - 1));
    const auto per = [&](int64_t OutsideUse::*figure) {
        // Only the first watched process yields the returned figures, so the list must not be
        // empty; the others are just printed. A single batch gives zeros.
        return repetitions > 0 ? static_cast<double>(last[0].*figure - first[0].*figure) / repetitions : 0.0;
    };
    return {per(&OutsideUse::kernelHandles), per(&OutsideUse::gdiObjects), per(&OutsideUse::windows),
            per(&OutsideUse::privateBytes) / 1024};
}

} // namespace bench
