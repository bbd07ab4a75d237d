// An owning pointer for the objects of a C library, named by the function that frees them.
#pragma once

#include <memory>
#include <type_traits>

namespace base {

template <auto Free>
struct FreeWith {
    template <class T>
    void operator()(T* object) const {
        // Some libraries take the address of the pointer, to clear it.
        if constexpr (std::is_invocable_v<decltype(Free), T*>)
            Free(object);
        else
            Free(&object);
    }
};

// Owned<AVFrame, av_frame_free>, Owned<EVP_PKEY, EVP_PKEY_free>
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

} // namespace base
