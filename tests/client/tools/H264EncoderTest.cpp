/*
 * Checks the way from a picture to the frames that are sent, first the splitting alone and then
 * the whole encoder. Hand-made units go through SplitForSending, where the kinds and bytes of the
 * frames can be compared exactly. Real pictures then go through an open encoder, and the joined
 * frames must decode without errors at the size they were made.
 */
#include "camera/H264Encoder.h"
#include "decoding/Decoding.h"

#include <gtest/gtest.h>

using namespace camera;

namespace {

std::vector<int> Kinds(const std::vector<EncodedFrame>& frames) {
    std::vector<int> kinds;
    for (const EncodedFrame& frame : frames)
        kinds.push_back(frame.kind);
    return kinds;
}

} // namespace

TEST(H264Encoder, SendsParameterSetsAloneThenTheWholeKeyPicture) {
    // Four units that lie one after another, as the encoder gives them.
    const std::vector<std::uint8_t> output = {0, 0, 0, 1, 0x67, 1, 0, 0, 0, 1,    0x68,
                                              2, 0, 0, 1, 0x06, 3, 0, 0, 1, 0x65, 4};
    const std::span<const std::uint8_t> all(output);
    // The spans share the one buffer, 6 + 6 + 5 + 5 = 22 bytes without gaps.
    const NalUnit key[] = {
        {7, all.subspan(0, 6)}, {8, all.subspan(6, 6)}, {6, all.subspan(12, 5)}, {5, all.subspan(17)}};
    const std::vector<EncodedFrame> frames = SplitForSending(key);
    ASSERT_EQ(Kinds(frames), (std::vector<int>{kSequenceParameters, kPictureParameters, kKeyFrame}));
    // The length is given because the text starts with zero bytes, at which a plain literal would
    // end.
    EXPECT_EQ(frames[0].bytes, std::string("\0\0\0\1\x67\1", 6));
    EXPECT_EQ(frames[1].bytes, std::string("\0\0\0\1\x68\2", 6));
    // The key frame holds all 22 bytes, so the parameter sets travel in it again besides going out
    // alone.
    EXPECT_EQ(frames[2].bytes.size(), output.size());

    // These bytes carry the header 0x65, yet the frame is named by the given type 1.
    const NalUnit other[] = {{1, all.subspan(17)}};
    EXPECT_EQ(Kinds(SplitForSending(other)), std::vector<int>{kOtherFrame});
    // A unit that comes before anything that can be named is not sent.
    const NalUnit unnamed[] = {{9, all.subspan(12, 5)}, {7, all.subspan(0, 6)}};
    EXPECT_EQ(Kinds(SplitForSending(unnamed)), std::vector<int>{kSequenceParameters});
}

TEST(H264Encoder, EncodesPicturesThatDecodeAtTheirSize) {
    const auto encoder = H264Encoder::Open(640, 480);
    ASSERT_TRUE(encoder);
    std::vector<int> kinds;
    std::string stream;
    for (int i = 0; i < 5; ++i) {
        I420Picture picture(640, 480);
        // Each picture gets its own value, from 40 up to 160, in all three planes.
        std::ranges::fill(picture.data, static_cast<std::uint8_t>(40 + i * 30));
        const auto frames = encoder->Encode(picture);
        ASSERT_TRUE(frames);
        for (const EncodedFrame& frame : *frames) {
            kinds.push_back(frame.kind);
            stream += frame.bytes;
        }
    }
    // Five pictures give seven frames, as only the first brings parameter sets.
    EXPECT_EQ(kinds, (std::vector<int>{kSequenceParameters, kPictureParameters, kKeyFrame, kOtherFrame, kOtherFrame,
                                       kOtherFrame, kOtherFrame}));
    const test::DecodedVideo video = test::DecodeH264(stream);
    EXPECT_EQ(video.errors, 0);
    EXPECT_EQ(video.pictures, 5);
    EXPECT_EQ(video.width, 640);
    EXPECT_EQ(video.height, 480);

    // A picture of another size is dropped, not encoded.
    EXPECT_FALSE(encoder->Encode(I420Picture(320, 240)));
}
