// Memory for large buffers, such as a picture's pixels, that takes pages straight from the system. The C heap keeps
// every block that is freed and cuts small blocks out of it: large buffers that come and go with each login left it
// ever fuller of holes that no later large buffer fitted into, and it grew by about a megabyte a login. Pages of a
// buffer's own go back to the system when it is freed. Any thread.
#pragma once

#include <cstddef>
#include <new>

namespace base {

// Blocks of this size and more get pages of their own; smaller ones come from the C heap.
inline constexpr size_t kLargeBlockBytes = 64 * 1024;

// For C libraries that take an allocator: like malloc, realloc and free, and aligned as malloc is.
void* AllocateBlock(size_t bytes);
void* ReallocateBlock(void* block, size_t bytes);
void FreeBlock(void* block);

// Without a header, since the standard containers tell the size when they free.
void* AllocateSized(size_t bytes);
void FreeSized(void* block, size_t bytes);

// std::vector<Pixel, LargeBlockAllocator<Pixel>>
template <class T>
struct LargeBlockAllocator {
    using value_type = T;

    LargeBlockAllocator() = default;
    template <class U>
    LargeBlockAllocator(const LargeBlockAllocator<U>&) {}

    T* allocate(size_t count) {
        if (count > static_cast<size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        if (void* block = AllocateSized(count * sizeof(T)))
            return static_cast<T*>(block);
        throw std::bad_alloc();
    }
    void deallocate(T* block, size_t count) { FreeSized(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const LargeBlockAllocator<U>&) const {
        return true;
    }
};

} // namespace base
