// Holds a static object that owns threads or waits on them.
//
// A DLL's statics are destroyed after Windows has ended all other threads, wherever they stood. Stopping or joining one
// then hangs the exit, so at that point the object is left to the system.
#pragma once

namespace base {

bool AreOtherThreadsGone();

template <class T>
struct ProcessWide {
    explicit ProcessWide(auto make) : object(make()) {}

    ~ProcessWide() {
        if (!AreOtherThreadsGone())
            object.~T();
    }

    union {
        T object;
    };
};

} // namespace base
