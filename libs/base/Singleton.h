// The base of every process-wide manager. Each program and library has its own instances.
#pragma once

namespace vokt {

template <class T>
class singleton {
public:
    // Builds the object on first use, from any thread.
    static T& instance() {
        static T object;
        return object;
    }

    singleton(const singleton&) = delete;
    singleton& operator=(const singleton&) = delete;

protected:
    singleton() = default;
    ~singleton() = default;
};

} // namespace vokt
