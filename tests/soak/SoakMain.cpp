// Long use of the real client against the simulator: actions picked at random, with weights, from a seed that is
// printed first, so that `--seed N` plays the same choices again. After every action the client must answer, no
// phone may have a touch held down, and the client's costs are noted; at the end the client is closed as its user
// closes it and must end, its costs must have levelled off, every transfer that it started must be finished once or
// still listed once, and no file that the run wrote, nor any report, may hold a password, a session id, a token or a
// typed text.
//
//     soak [--minutes M] [--seed N]

#include "soak/Soak.h"

#include <cstdio>
#include <cwchar>
#include <random>

int wmain(int argc, wchar_t** argv) {
    uint64_t seed = std::random_device()() * 0x100000000ULL + std::random_device()();
    int minutes = 20;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::wstring name = argv[i];
        if (name == L"--seed")
            seed = std::wcstoull(argv[i + 1], nullptr, 10);
        else if (name == L"--minutes")
            minutes = _wtoi(argv[i + 1]);
    }
    std::printf("seed %llu\n", static_cast<unsigned long long>(seed));
    std::fflush(stdout);
    try {
        return soak::Soak(seed, std::chrono::minutes(minutes)).Run();
    } catch (const std::exception& failure) {
        std::printf("FAILED before the first step, seed %llu: %s\n", static_cast<unsigned long long>(seed),
                    failure.what());
        return 1;
    }
}
