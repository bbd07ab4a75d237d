/*
 * Checks the play window's decisions on made-up input, with no device or window: what to do after
 * a lost connection, where window and picture go, how a frame is scaled and turned, and what
 * passes through the clipboard. Recovery and geometry are tables of cases. The picture tests build
 * small YUV frames in memory and render them with PictureScaler; one compares the pixels with the
 * touch mapping of RotatePoint, the other with a reference made by libyuv. The clipboard tests
 * cover both directions, text pasted to the device and copies reported by it.
 */
#include "input/ClipboardText.h"
#include "model/Placement.h"
#include "stream/YuvColours.h"
#include "window/PictureScaler.h"
#include "window/PlayGeometry.h"
#include "window/Recovery.h"

#include <gtest/gtest.h>
#include <libyuv/rotate_argb.h>
#include <libyuv/scale_argb.h>

using namespace playkit;

TEST(PlayRecovery, TakesTheFirstRuleThatApplies) {
    using enum Recovery;
    // Several rules may fit one loss, and their order decides. 0x3000D with both flags set
    // refreshes the session, although the last flag alone sends 0x10003 to the other transport.
    // The counters set limits: 0x30004 reconnects after 3 tries but not after 4, and 0x10003
    // refreshes the pad's info after 2 times and gives up after 3.
    const struct {
        Loss loss;
        RetryState retries;
        Recovery expected;
    } cases[] = {
        {{0x3000D, true, true}, {}, RefreshSession},
        {{0x30026, true}, {}, RefreshSession},
        {{0x3000D, true}, {.paasReady = true}, LogInAgain},
        {{0x3000D}, {}, LogInAgain},
        {{0x30004, false, true}, {.reconnects = 3}, Reconnect},
        {{0x30004, false, true}, {.reconnects = 4}, OtherTransport},
        {{0x30003}, {.reconnects = 4}, GiveUp},
        {{0x10003, false, true}, {}, OtherTransport},
        {{0x10003}, {.infoRefreshes = 2}, RefreshPadInfo},
        {{0x10003}, {.infoRefreshes = 3}, GiveUp},
        {{2601}, {}, RefreshPadInfo},
        {{0x26000}, {}, GiveUp},
        {{196613, false, true}, {}, GiveUp},
        {{196614, false, true}, {}, OfferReconnect},
    };
    for (const auto& [loss, retries, expected] : cases)
        EXPECT_EQ(ChooseRecovery(loss, retries), expected) << loss.code;
}

TEST(PlayGeometry, PlacesWindowAndPicture) {
    using enum ScreenDirect;
    // The default window is 384 by 704 upright and 664 by 424 lying, centred in the work area. At
    // 144 DPI it grows by 1.5 to 576 by 1056; in an area 600 high it shrinks to 580. ShapedFor
    // swaps the sides about the centre and leaves a square alone. A full-screen picture keeps
    // 16:9: 1080 * 9 / 16 gives 607 columns from 656 to 1263. The tall 1080 by 2400 screen is
    // filled whole.
    const std::pair<RECT, RECT> cases[] = {
        {DefaultWindowRect(Portrait, {0, 0, 1000, 1000}, {}), {308, 148, 692, 852}},
        {DefaultWindowRect(Landscape, {0, 40, 1000, 1040}, {}), {168, 328, 832, 752}},
        {DefaultWindowRect(Portrait, {0, 0, 1000, 600}, {}), {308, 10, 692, 590}},
        {DefaultWindowRect(Portrait, {0, 0, 1000, 1200}, ui::CDPI(144)), {212, 72, 788, 1128}},
        {ShapedFor({168, 188, 832, 612}, Portrait), {288, 68, 712, 732}},
        {ShapedFor({168, 188, 832, 612}, Landscape), {168, 188, 832, 612}},
        {ShapedFor({288, 68, 712, 732}, Portrait), {288, 68, 712, 732}},
        {ShapedFor({10, 20, 410, 420}, Landscape), {10, 20, 410, 420}},
        {FullScreenPicture({0, 0, 1920, 1200}, Landscape), {0, 60, 1920, 1140}},
        {FullScreenPicture({0, 0, 1920, 1080}, Portrait), {656, 0, 1263, 1080}},
        {FullScreenPicture({0, 0, 1080, 2400}, Portrait), {0, 0, 1080, 2400}},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_TRUE(ui::SameRect(actual, expected))
            << actual.left << ',' << actual.top << ',' << actual.right << ',' << actual.bottom;
}

// The picture's brightness is the position along one axis in turn, so the picture itself says where a touch must land.
TEST(PlayPicture, ATouchLandsOnWhatIsUnderTheCursor) {
    // With 256 rows and 144 columns every position fits in one byte of brightness, so a pixel's
    // value can be read back as a coordinate.
    constexpr player::Size kFrame{144, 256};
    const auto pictureOf = [&](bool byRow, std::vector<std::uint8_t>& luma) {
        luma.clear();
        for (int y = 0; y < kFrame.height; ++y) {
            for (int x = 0; x < kFrame.width; ++x)
                luma.push_back(static_cast<std::uint8_t>(byRow ? y : x));
        }
        // Grey: with full-range colours every channel is the luma.
        static const std::vector<std::uint8_t> kNoColour(kFrame.width * kFrame.height / 4, 128);
        return YuvPicture{.width = kFrame.width,
                          .height = kFrame.height,
                          .planes = {luma.data(), kNoColour.data(), kNoColour.data()},
                          .strides = {kFrame.width, kFrame.width / 2, kFrame.width / 2},
                          .fullRange = true};
    };
    std::vector<std::uint8_t> columns;
    std::vector<std::uint8_t> rows;
    const YuvPicture byColumn = pictureOf(false, columns);
    const YuvPicture byRow = pictureOf(true, rows);

    // One scaler serves both pictures and all sizes and rotations in turn, so anything it keeps
    // from an earlier call would show up as a wrong pixel.
    PictureScaler scaler;
    std::vector<std::uint32_t> xs;
    std::vector<std::uint32_t> ys;
    for (const int rotation : {0, 90, 180, 270}) {
        for (const player::Size shown : {player::Size{61, 67}, {200, 130}, {500, 480}, {144, 256}, {256, 144}}) {
            scaler.Render(byColumn, shown, rotation, xs);
            scaler.Render(byRow, shown, rotation, ys);
            ASSERT_EQ(std::ssize(xs), shown.width * shown.height);
            ASSERT_EQ(std::ssize(ys), shown.width * shown.height);
            // These points have to lie inside even the smallest size, 61 by 67, because they index
            // the pixels directly: there they are (3, 5), (52, 20) and (30, 65).
            for (const player::Point cursor : {player::Point{3, 5}, {shown.width - 9, 20}, {30, shown.height - 2}}) {
                const std::size_t under = cursor.y * shown.width + cursor.x;
                const player::Point touch = player::RotatePoint(cursor, kFrame, shown, rotation);
                for (const std::uint32_t pixel : {xs[under], ys[under]})
                    EXPECT_NEAR(pixel >> 16 & 0xFF, pixel & 0xFF, 1) << "no colour";
                // A few levels of play are needed, as a shown pixel can cover several of the
                // frame: with the picture turned into a width of 61, one column spans 256 / 61,
                // about 4.2 rows.
                EXPECT_NEAR(touch.x, xs[under] & 0xFF, 4) << rotation << " at " << shown.width;
                EXPECT_NEAR(touch.y, ys[under] & 0xFF, 4) << rotation << " at " << shown.width;
            }
        }
    }
}

// Smooth ramps in all three planes, so that two ways of bilinear scaling agree to a level or two (above half size,
// where the picture is not halved first), while a row made from the wrong place, such as a chroma row that does not
// pair with its luma rows, is far off.
TEST(PlayPicture, IsTheWholePictureConvertedThenScaled) {
    constexpr player::Size kFrame{144, 256};
    std::vector<std::uint8_t> luma;
    std::vector<std::uint8_t> blue;
    std::vector<std::uint8_t> red;
    for (int y = 0; y < kFrame.height; ++y) {
        // The ramps stay within a byte, since a wrap from 255 to 0 would be an edge that scalers
        // blur differently: luma reaches (143 + 255) / 2 = 199, blue 32 + 127 = 159 and red 48 + 2
        // * 71 = 190.
        for (int x = 0; x < kFrame.width; ++x)
            luma.push_back(static_cast<std::uint8_t>((x + y) / 2));
    }
    for (int y = 0; y < kFrame.height / 2; ++y) {
        for (int x = 0; x < kFrame.width / 2; ++x) {
            blue.push_back(static_cast<std::uint8_t>(32 + y));
            red.push_back(static_cast<std::uint8_t>(48 + 2 * x));
        }
    }
    const YuvPicture picture{.width = kFrame.width,
                             .height = kFrame.height,
                             .planes = {luma.data(), blue.data(), red.data()},
                             .strides = {kFrame.width, kFrame.width / 2, kFrame.width / 2},
                             .fullRange = true};
    // The reference takes the slow way: the whole frame is converted at full size with the
    // constants chosen for this same picture, then scaled, then turned. Other constants would
    // shift the colours and hide what is being compared.
    std::vector<std::uint32_t> whole(kFrame.width * kFrame.height);
    libyuv::I420ToARGBMatrix(luma.data(), kFrame.width, blue.data(), kFrame.width / 2, red.data(), kFrame.width / 2,
                             reinterpret_cast<std::uint8_t*>(whole.data()), kFrame.width * 4, &YuvConstantsOf(picture),
                             kFrame.width, kFrame.height);

    PictureScaler scaler;
    std::vector<std::uint32_t> shown;
    for (const int rotation : {0, 90}) {
        // All sizes are above half the frame, 72 by 128, with 75 by 131 just over it. Two of them
        // keep one side unscaled, and the last one enlarges.
        for (const player::Size size : {player::Size{113, 201}, {75, 131}, {144, 170}, {100, 256}, {200, 300}}) {
            // Render wants the size as it is on screen after turning, while the reference is
            // scaled upright, so the sides are swapped for 90.
            const player::Size turned = rotation == 0 ? size : player::Size{size.height, size.width};
            std::vector<std::uint32_t> upright(size.width * size.height);
            libyuv::ARGBScale(reinterpret_cast<const std::uint8_t*>(whole.data()), kFrame.width * 4, kFrame.width,
                              kFrame.height, reinterpret_cast<std::uint8_t*>(upright.data()), size.width * 4,
                              size.width, size.height, libyuv::kFilterBilinear);
            // The copy is already the answer for no rotation; for 90 it supplies a buffer with the
            // right number of pixels, which the turn overwrites.
            std::vector<std::uint32_t> expected(upright);
            if (rotation != 0) {
                // libyuv counts its angles clockwise, so the scaler's 90 corresponds to 270 here.
                libyuv::ARGBRotate(reinterpret_cast<const std::uint8_t*>(upright.data()), size.width * 4,
                                   reinterpret_cast<std::uint8_t*>(expected.data()), turned.width * 4, size.width,
                                   size.height, libyuv::kRotate270);
            }
            scaler.Render(picture, turned, rotation, shown);
            ASSERT_EQ(shown.size(), expected.size());
            int worst = 0;
            for (std::size_t pixel = 0; pixel < shown.size(); ++pixel) {
                // Only the three colour channels are compared; alpha, at shift 24, is left out.
                // The worst difference is kept so that a bad picture reports one failure and not
                // thousands.
                for (const int shift : {0, 8, 16})
                    worst = std::max(worst, std::abs(static_cast<int>(shown[pixel] >> shift & 0xFF) -
                                                     static_cast<int>(expected[pixel] >> shift & 0xFF)));
            }
            EXPECT_LE(worst, 4) << size.width << 'x' << size.height << " turned " << rotation;
        }
    }
}

TEST(PlayPicture, ADragBeyondItStaysOnItsEdge) {
    EXPECT_EQ(player::RotatePoint({200, 350}, {720, 1280}, {400, 700}, 0), (player::Point{360, 640}));
    // The point is held inside the shown picture before it is scaled: -50 becomes 0, and 9000
    // becomes 699, which gives 699 * 1280 / 700 = 1278 and not the frame's last row, 1279.
    EXPECT_EQ(player::RotatePoint({-50, 9000}, {720, 1280}, {400, 700}, 0), (player::Point{0, 1278}));
}

TEST(PlayClipboard, APasteIsTrimmedAndCutBetweenCharacters) {
    // All white space goes at the front, but at the end the line break stays and only the blank
    // after it is dropped.
    EXPECT_EQ(PreparePaste("  \r\n\ta b\n ").text, "a b\n");
    for (const size_t size : {4095, 4096, 5000}) {
        const ClipboardText paste = PreparePaste(std::string(size, 'x'));
        EXPECT_EQ(paste.text.size(), std::min<size_t>(size, 4096));
        // The limit is 4096 bytes, and a text of just that size is reported as cut although
        // nothing is missing from it.
        EXPECT_EQ(paste.cut, size >= 4096);
    }
    // The character takes three bytes in UTF-8, so 4095 + 3 goes over the limit. Keeping 4096
    // would leave a third of it, so the whole character is dropped and 4095 remain.
    std::string split(4095, 'x');
    EXPECT_EQ(PreparePaste(split.append("云")).text.size(), 4095u);
}

TEST(PlayClipboard, OnlyACopyOnTheDeviceReachesThePc) {
    const auto copy = ReadDeviceCopy(R"({"opType":"clipboardChanged","message":"","content":"云","isTailor":"1"})");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->text, "云");
    EXPECT_TRUE(copy->cut);
    // Empty text, broken JSON, JSON that is no object and messages with another opType must all
    // give no copy, and none of them may throw.
    for (const char* other : {"", "[", "[1]", R"({"opType":"other","message":"a"})", R"({"opType":"CopyClipperToPC"})"})
        EXPECT_FALSE(ReadDeviceCopy(other)) << other;
}
