// Encodes the camera's pictures to H.264 without delay, and splits each picture's output into the units that a
// device expects. One thread at a time.
#pragma once

#include "camera/Picture.h"

#include <memory>
#include <optional>
#include <string>

struct x264_t;

namespace camera {

// What each unit sent to a device holds.
enum FrameKind : int {
    kSequenceParameters = 0,
    kPictureParameters = 1,
    kKeyFrame = 2, // the picture's whole output, from its first unit
    kOtherFrame = 3,
};

struct EncodedFrame {
    int kind;
    std::string bytes;

    bool operator==(const EncodedFrame&) const = default;
};

// One NAL unit of the encoder's output, with its start code. The units of a picture lie one after another.
struct NalUnit {
    int type;
    std::span<const std::uint8_t> bytes;
};

// Parameter sets go alone; a key picture goes whole once its slice or supplement begins; other pictures go whole.
std::vector<EncodedFrame> SplitForSending(std::span<const NalUnit> units);

class H264Encoder {
public:
    struct Close {
        void operator()(x264_t* encoder) const;
    };
    using Handle = std::unique_ptr<x264_t, Close>;

    // Nothing when the encoder refuses the size.
    static std::unique_ptr<H264Encoder> Open(int width, int height);
    // `encoder` was opened for pictures of this size.
    H264Encoder(Handle encoder, int width, int height)
        : m_encoder(std::move(encoder)), m_width(width), m_height(height) {}

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // Nothing when the encoder failed on this picture, which is then dropped; no frames when it gave no output.
    std::optional<std::vector<EncodedFrame>> Encode(const I420Picture& picture);

private:
    Handle m_encoder;
    int m_width;
    int m_height;
    std::int64_t m_pictures = 0;
};

} // namespace camera
