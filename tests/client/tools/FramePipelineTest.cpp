#include "camera/FramePipeline.h"
#include "camera/YUVScaler.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace camera;

namespace {

// A frame of one colour, with every padding byte set, which must not show.
RgbFrame Filled(int width, int height, std::array<std::uint8_t, 3> bgr) {
    RgbFrame frame{width, height, std::vector<std::uint8_t>(RgbFrame::StrideOf(width) * height, 0xEE)};
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column)
            std::ranges::copy(bgr, frame.bytes.begin() + row * RgbFrame::StrideOf(width) + column * 3);
    }
    return frame;
}

// Rows stored bottom first: the top `brightRows` rows of the picture are white, the rest black.
RgbFrame BrightTop(int width, int height, int brightRows) {
    RgbFrame frame = Filled(width, height, {0, 0, 0});
    for (int row = height - brightRows; row < height; ++row)
        std::fill_n(frame.bytes.begin() + row * RgbFrame::StrideOf(width), width * 3, 0xFF);
    return frame;
}

std::uint8_t LumaAt(const I420Picture& picture, int column, int row) {
    return picture.Y()[static_cast<std::size_t>(row) * picture.width + column];
}

} // namespace

TEST(YUVScaler, WeightsFollowTheCubicKernel) {
    EXPECT_EQ(YUVScaler::Weights(0), (std::array{0, 256, 0, 0}));
    EXPECT_EQ(YUVScaler::Weights(0.5F), (std::array{-32, 160, 160, -32}));
}

TEST(YUVScaler, DoublingSamplesFromTheSecondColumnAndKeepsTheTapsInside) {
    // Luma rises by 10 a column and is the same on every row; chroma numbers its samples.
    constexpr int kWidth = 8;
    constexpr int kHeight = 8;
    I420Picture source(kWidth, kHeight);
    for (int row = 0; row < kHeight; ++row) {
        for (int column = 0; column < kWidth; ++column)
            source.Y()[row * kWidth + column] = static_cast<std::uint8_t>(10 * column);
    }
    std::iota(source.U().begin(), source.U().end(), 0);
    std::iota(source.V().begin(), source.V().end(), 100);

    I420Picture scaled(kWidth * 2, kHeight * 2);
    YUVScaler scaler;
    ASSERT_EQ(scaler.Init(kWidth, kHeight, scaled.width, scaled.height), 0);
    ASSERT_EQ(scaler.Scale(source.data.data(), scaled.data.data()), 0);
    scaler.Release();

    // Column 0 lies on source column 1 (clamped, f = 0); column 1 halfway between 1 and 2; at the right edge the
    // base stays at width - 3 while the fraction still follows x = 7.5.
    EXPECT_EQ(LumaAt(scaled, 0, 0), 10);
    EXPECT_EQ(LumaAt(scaled, 1, 5), (-32 * 0 + 160 * 10 + 160 * 20 - 32 * 30) * 256 >> 16);
    EXPECT_EQ(LumaAt(scaled, 15, 15), (-32 * 40 + 160 * 50 + 160 * 60 - 32 * 70) * 256 >> 16);
    // Chroma from the nearest sample: output (row 3, column 5) takes source (row 1, column 2).
    EXPECT_EQ(scaled.U()[3 * kWidth + 5], 1 * kWidth / 2 + 2);
    EXPECT_EQ(scaled.V()[3 * kWidth + 5], 100 + 1 * kWidth / 2 + 2);
}

TEST(FramePipeline, ConvertsWithIntegerBt601AndChromaFromSinglePixels) {
    // An odd width whose rows are padded to 4 bytes, and an odd height: both lose their last line.
    const auto picture = RgbToI420(Filled(19, 17, {30, 60, 200}));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 18);
    EXPECT_EQ(picture->height, 16);
    const int r = 200, g = 60, b = 30;
    EXPECT_EQ(picture->Y()[0], ((66 * r + 129 * g + 25 * b + 128) >> 8) + 16);
    EXPECT_EQ(picture->Y().back(), picture->Y()[0]);
    EXPECT_EQ(picture->U()[0], ((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128);
    EXPECT_EQ(picture->V()[0], ((112 * r - 94 * g - 18 * b + 128) >> 8) + 128);

    // The last row stored is the top of the picture.
    const auto top = RgbToI420(BrightTop(16, 16, 1));
    ASSERT_TRUE(top);
    EXPECT_EQ(LumaAt(*top, 0, 0), 235);
    EXPECT_EQ(LumaAt(*top, 0, 1), 16);
}

TEST(FramePipeline, RefusesFramesThatDoNotHoldTheirRowsOrAreOutOfBounds) {
    RgbFrame shortFrame = Filled(18, 16, {});
    shortFrame.bytes.resize(shortFrame.bytes.size() - 1);
    EXPECT_FALSE(RgbToI420(shortFrame));
    // A device that claims a size its bytes cannot hold.
    EXPECT_FALSE(RgbToI420({640, 480, std::vector<std::uint8_t>(320 * 240 * 3)}));
    EXPECT_FALSE(RgbToI420(Filled(8, 16, {})));
    EXPECT_FALSE(RgbToI420({kMaxCapturedSide + 2, 16, {}}));
}

TEST(FramePipeline, BoundsTheSizeThatADeviceAsksFor) {
    EXPECT_EQ(BoundPictureSize(0, 720), (PictureSize{640, 480}));
    EXPECT_EQ(BoundPictureSize(-1, -1), (PictureSize{640, 480}));
    EXPECT_EQ(BoundPictureSize(641, 481), (PictureSize{640, 480}));
    EXPECT_EQ(BoundPictureSize(100000, 3), (PictureSize{1920, 16}));
}

TEST(FramePipeline, FitsEveryCapturedSizeToTheAskedPicture) {
    struct Case {
        int capturedWidth, capturedHeight;
        bool enlarged;
    };
    // Asked for 640 x 480, so the picture is cut 480 wide and 640 high before it is turned.
    // One as wide as the cut but higher is still enlarged, by 2; it is not smaller, so a pause follows it.
    for (const Case& c : {Case{1280, 720, false}, Case{1920, 1080, false}, Case{640, 480, true}, Case{480, 640, false},
                          Case{480, 720, false}, Case{17, 16, true}}) {
        SCOPED_TRACE(std::to_string(c.capturedWidth) + "x" + std::to_string(c.capturedHeight));
        const auto made = MakeDevicePicture(Filled(c.capturedWidth, c.capturedHeight, {1, 2, 3}), {640, 480}, 0);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->picture.width, 640);
        EXPECT_EQ(made->picture.height, 480);
        EXPECT_EQ(made->picture.data.size(), 640U * 480 * 3 / 2);
        EXPECT_EQ(made->enlarged, c.enlarged);
    }
}

TEST(FramePipeline, TurnsTheTopOfThePictureToTheSelectorsSide) {
    // Exactly the size to cut, so nothing but the turn moves the pixels: the top half is white.
    const RgbFrame frame = BrightTop(16, 32, 16);
    const auto clockwise = MakeDevicePicture(frame, {32, 16}, kClockwiseSelector);
    const auto other = MakeDevicePicture(frame, {32, 16}, 212);
    ASSERT_TRUE(clockwise && other);
    EXPECT_FALSE(clockwise->enlarged);
    EXPECT_EQ(LumaAt(clockwise->picture, 31, 0), 235);
    EXPECT_EQ(LumaAt(clockwise->picture, 0, 0), 16);
    EXPECT_EQ(LumaAt(other->picture, 0, 15), 235);
    EXPECT_EQ(LumaAt(other->picture, 31, 15), 16);
}

TEST(FramePipeline, TurnsEachPlaneAtItsOwnSize) {
    I420Picture picture(4, 2);
    std::iota(picture.data.begin(), picture.data.end(), 0);
    // Y is 0 1 2 3 / 4 5 6 7; U is 8 9; V is 10 11.
    const I420Picture right = RotateRight(picture);
    const I420Picture left = RotateLeft(picture);
    ASSERT_EQ(right.width, 2);
    ASSERT_EQ(right.height, 4);
    EXPECT_EQ(std::vector(right.Y().begin(), right.Y().end()), (std::vector<std::uint8_t>{4, 0, 5, 1, 6, 2, 7, 3}));
    EXPECT_EQ(std::vector(left.Y().begin(), left.Y().end()), (std::vector<std::uint8_t>{3, 7, 2, 6, 1, 5, 0, 4}));
    EXPECT_EQ(std::vector(right.U().begin(), right.U().end()), (std::vector<std::uint8_t>{8, 9}));
    EXPECT_EQ(std::vector(left.V().begin(), left.V().end()), (std::vector<std::uint8_t>{11, 10}));
}
