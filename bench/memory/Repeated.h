// Repeats one action of a user many times over and reads, after each batch and once the program is idle again, what
// the program holds: a leak grows with the number of repetitions, while a cache or a pool fills once and then stays.
// Each batch's figures go to the error output; the measuring thread alone uses it.
#pragma once

#include "OutsideUse.h"

#include <functional>
#include <string>
#include <vector>

namespace bench {

// What one repetition adds, on average over the batches after the first, which fills the caches and the pools.
struct Growth {
    double kernelHandles = 0;
    double gdiObjects = 0;
    double windows = 0;
    double kilobytes = 0;
};

struct Watched {
    HANDLE process;
    std::string program;
};

// Runs `action` once to warm up, then `batches` batches (or as many as TESSARUNE_LEAK_BATCHES says, for a longer look)
// of `perBatch` repetitions each, and returns the growth of the first process of `watched` per repetition from the end
// of the first batch to the end of the last.
Growth Repeat(const std::string& name, const std::vector<Watched>& watched, int batches, int perBatch,
              const std::function<void(int)>& action);

} // namespace bench
