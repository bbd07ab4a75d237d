#include "base/LargeBlocks.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace base {
namespace {

// Before each block of the C-style calls: its size, which realloc and free need. Keeps malloc's alignment.
struct alignas(16) Header {
    size_t bytes;
};

bool IsLarge(size_t bytes) {
    return bytes >= kLargeBlockBytes;
}

} // namespace

void* AllocateSized(size_t bytes) {
    if (!IsLarge(bytes))
        return std::malloc(std::max<size_t>(bytes, 1));
    return VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void FreeSized(void* block, size_t bytes) {
    if (!block)
        return;
    if (IsLarge(bytes))
        VirtualFree(block, 0, MEM_RELEASE);
    else
        std::free(block);
}

void* AllocateBlock(size_t bytes) {
    if (bytes > static_cast<size_t>(-1) - sizeof(Header))
        return nullptr;
    auto* header = static_cast<Header*>(AllocateSized(sizeof(Header) + bytes));
    if (!header)
        return nullptr;
    header->bytes = bytes;
    return header + 1;
}

void FreeBlock(void* block) {
    if (!block)
        return;
    Header* header = static_cast<Header*>(block) - 1;
    FreeSized(header, sizeof(Header) + header->bytes);
}

void* ReallocateBlock(void* block, size_t bytes) {
    if (!block)
        return AllocateBlock(bytes);
    Header* header = static_cast<Header*>(block) - 1;
    const size_t old = header->bytes;
    if (!IsLarge(sizeof(Header) + old) && !IsLarge(sizeof(Header) + bytes)) {
        header = static_cast<Header*>(std::realloc(header, sizeof(Header) + bytes));
        if (!header)
            return nullptr;
        header->bytes = bytes;
        return header + 1;
    }
    void* moved = AllocateBlock(bytes);
    if (!moved)
        return nullptr;
    std::memcpy(moved, block, std::min(old, bytes));
    FreeBlock(block);
    return moved;
}

} // namespace base
