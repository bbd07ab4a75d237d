/*
 * Turns 32-bit pixels into three-byte ones and feeds them to stb's JPEG writer, whose callback
 * appends each piece to the returned string.
 */
#include "device/Jpeg.h"

#include <libyuv.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include <vector>

namespace sim {

std::string EncodeJpeg(std::span<const Color> pixels, int width, int height) {
    constexpr int kChannels = 3;
    constexpr int kQuality = 88;
    std::vector<std::uint8_t> rgb(pixels.size() * kChannels);
    // libyuv's RAW is R, G, B in memory, the order stb reads. The strides leave no padding, so
    // `pixels` must hold width * height values.
    libyuv::ARGBToRAW(reinterpret_cast<const std::uint8_t*>(pixels.data()), width * static_cast<int>(sizeof(Color)),
                      rgb.data(), width * kChannels, width, height);

    std::string file;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    stbi_write_jpg_to_func(append, &file, width, height, kChannels, rgb.data(), kQuality);
    return file;
}

} // namespace sim
