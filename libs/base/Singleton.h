// The base of every process-wide manager. Each program and library has its own instances.
#pragma once

#include "base/ProcessWide.h"

namespace vokt {

template <class T>
class singleton {
public:
    // Builds the object on first use, from any thread.
    static T& instance() {
        static base::ProcessWide<T> holder([] { return T(); });
        return holder.object;
    }

    singleton(const singleton&) = delete;
    singleton& operator=(const singleton&) = delete;

protected:
    singleton() = default;
    ~singleton() = default;
};

} // namespace vokt
