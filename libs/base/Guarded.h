// A value together with the mutex that protects it, so that unlocked access does not compile. Any thread.
#pragma once

#include <condition_variable>
#include <mutex>
#include <utility>

namespace base {

template <class T>
class Guarded {
public:
    // Holds the lock for as long as it lives.
    template <class Value>
    class [[nodiscard]] Access {
    public:
        Access(std::mutex& mutex, Value& value) : m_lock(mutex), m_value(&value) {}

        Value* operator->() const { return m_value; }
        Value& operator*() const { return *m_value; }

        // For waiting on a condition variable.
        std::unique_lock<std::mutex>& Lock() { return m_lock; }

    private:
        std::unique_lock<std::mutex> m_lock;
        Value* m_value;
    };

    Guarded() = default;
    explicit Guarded(T value) : m_value(std::move(value)) {}

    Access<T> Lock() { return {m_mutex, m_value}; }
    Access<const T> Lock() const { return {m_mutex, m_value}; }

    T Snapshot() const { return *Lock(); }

    // The old value is handed out, and so destroyed outside the lock.
    T Exchange(T value) { return std::exchange(*Lock(), std::move(value)); }

private:
    mutable std::mutex m_mutex;
    T m_value{};
};

} // namespace base
