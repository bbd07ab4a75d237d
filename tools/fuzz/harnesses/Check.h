// What a harness may demand of a decoder beyond not crashing.
#pragma once

#include <cstdio>
#include <cstdlib>

// Stops the run, so that the fuzzer keeps the input that broke the promise.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, __LINE__, #condition);                               \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)
