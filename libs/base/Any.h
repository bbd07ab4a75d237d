// Carries a reply record or page data of any copyable type between layers.
#pragma once

#include <any>
#include <type_traits>
#include <utility>

class Any {
public:
    Any() = default;

    template <class T>
    Any(T value) requires(!std::is_same_v<T, Any>) : m_value(std::move(value)) {}

    bool IsNull() const { return !m_value.has_value(); }

    // Throws std::bad_cast when another type is held.
    template <class T>
    T& AnyCast() {
        return std::any_cast<T&>(m_value);
    }

    template <class T>
    const T& AnyCast() const {
        return std::any_cast<const T&>(m_value);
    }

    // Null when another type is held.
    template <class T>
    const T* TryCast() const {
        return std::any_cast<T>(&m_value);
    }

private:
    std::any m_value;
};
