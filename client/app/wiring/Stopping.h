// The program's stop, in one order. Every part that must stop names its step; the stop first asks each part, in
// the order of the steps, and only then joins each, in the same order, so that no join waits for a part that has
// not yet been asked. UI thread, after the message loop has ended.
#pragma once

#include <span>

namespace app {

// A part that is added to the program and has to stop takes its place here.
enum class StopStep {
    // Requests and the threads that make them: aborted first, so that no join below waits for the network.
    Requests,
    // The poller of devices' data moves, which asks the service on a thread of its own.
    DataMoves,
    // The uploads to devices and their installs, which send on threads of their own.
    Transfers,
    // Both shared pools, which take no task from here on.
    Pools,
    // What was not sent goes to the offline cache.
    Reports,
    // The camera and the microphone end before any play window closes, so that none tells of a capture; the
    // screenshots on their way into their devices end with them.
    Captures,
    Group,
    // Every viewer is told to close, and joined as the one wait for all of them.
    PlayWindows,
    Macros,
    Pages,
    // The menus that the main window kept, and a log report that may still run.
    AccountMenus,
    Browser,
    // What the pages asked for as they closed.
    LateRequests,
    Metrics,
    Images,
    Stream,
    Log,
};

struct Stopper {
    StopStep step;
    // Begins the part's end and returns without waiting for the network or another part.
    void (*ask)() = nullptr;
    // Waits until the part has ended.
    void (*join)() = nullptr;
};

// Every ask in the order of the steps, then every join in that order. Two parts of one step are a fault.
void RunStop(std::span<const Stopper> stoppers);

} // namespace app
