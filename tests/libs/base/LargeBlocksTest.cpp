#include "base/LargeBlocks.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

bool GivenBack(const void* address) {
    MEMORY_BASIC_INFORMATION info{};
    return VirtualQuery(address, &info, sizeof info) == sizeof info && info.State == MEM_FREE;
}

} // namespace

// Across the size at which a block moves between the C heap and pages of its own, in both directions.
TEST(LargeBlocks, ReallocationKeepsContentAndAlignment) {
    constexpr size_t kSizes[] = {1, 100, base::kLargeBlockBytes - 8, base::kLargeBlockBytes, 300000, 5000, 70000, 16};
    void* block = nullptr;
    size_t filled = 0;
    for (const size_t size : kSizes) {
        block = base::ReallocateBlock(block, size);
        ASSERT_NE(block, nullptr) << size;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 16, 0u) << size;
        const auto* bytes = static_cast<const unsigned char*>(block);
        for (size_t i = 0; i < std::min(filled, size); ++i)
            ASSERT_EQ(bytes[i], static_cast<unsigned char>(i * 7)) << "byte " << i << " at size " << size;
        for (size_t i = 0; i < size; ++i)
            static_cast<unsigned char*>(block)[i] = static_cast<unsigned char>(i * 7);
        filled = size;
    }
    base::FreeBlock(block);
    base::FreeBlock(nullptr);
}

TEST(LargeBlocks, LargeBlocksGoBackToTheSystemWhenFreed) {
    void* block = base::AllocateBlock(400000);
    ASSERT_NE(block, nullptr);
    std::memset(block, 1, 400000);
    base::FreeBlock(block);
    EXPECT_TRUE(GivenBack(block));

    const uint32_t* pixels = nullptr;
    {
        std::vector<uint32_t, base::LargeBlockAllocator<uint32_t>> picture(288 * 288, 0xFF00FF00);
        pixels = picture.data();
        picture.resize(16);
        picture.shrink_to_fit();
        EXPECT_EQ(picture.back(), 0xFF00FF00);
        EXPECT_TRUE(GivenBack(pixels));
    }
}
