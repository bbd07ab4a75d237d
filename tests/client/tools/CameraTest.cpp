#include "StandInCamera.h"
#include "base/Guarded.h"
#include "camera/CCamera.h"
#include "camera/H264Encoder.h"
#include "decoding/Decoding.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace camera;
using test::WaitFor;

namespace {

class Camera : public testing::Test {
protected:
    struct Sent {
        std::string padCode;
        int kind;
        std::string bytes;
    };
    struct Failure {
        std::string padCode;
        std::uint64_t session;
    };

    std::string Stream() const {
        std::string stream;
        const auto units = sent.Lock();
        for (const Sent& unit : *units)
            stream += unit.bytes;
        return stream;
    }
    bool WaitForPictures(int count) const {
        return WaitFor([&] { return test::DecodeH264(Stream()).pictures >= count; });
    }

    test::StandInCamera driver;
    base::Guarded<std::vector<Sent>> sent;
    base::Guarded<std::vector<Failure>> failures;
    CCamera camera{driver,
                   [this](const std::string& padCode, int kind, std::string_view bytes) {
                       sent.Lock()->push_back({padCode, kind, std::string(bytes)});
                   },
                   [this](const std::string& padCode, std::uint64_t session) {
                       failures.Lock()->push_back({padCode, session});
                   }};
};

} // namespace

TEST_F(Camera, SendsH264OfTheAskedSizeToTheDeviceThatAsked) {
    struct Case {
        CaptureSize captured;
        int width, height;
    };
    // Larger, smaller, odd and tiny cameras, and odd or missing sizes asked for.
    for (const Case& c : {Case{{1280, 720}, 640, 480}, Case{{641, 361}, 360, 640}, Case{{16, 16}, 321, 240},
                          Case{{1920, 1080}, 0, 720}}) {
        SCOPED_TRACE(std::to_string(c.captured.width) + " for " + std::to_string(c.width));
        sent.Exchange({});
        driver.size = c.captured;
        ASSERT_TRUE(camera.Start("PAD0001", 0, kClockwiseSelector, c.width, c.height));
        EXPECT_EQ(camera.GetPadCode(), "PAD0001");
        ASSERT_TRUE(WaitForPictures(3));
        camera.Stop();

        const test::DecodedVideo video = test::DecodeH264(Stream());
        const PictureSize asked = BoundPictureSize(c.width, c.height);
        EXPECT_EQ(video.width, asked.width);
        EXPECT_EQ(video.height, asked.height);
        EXPECT_EQ(video.errors, 0);
        const std::vector<Sent> units = sent.Snapshot();
        ASSERT_GE(units.size(), 4U);
        EXPECT_EQ(units[0].kind, kSequenceParameters);
        EXPECT_EQ(units[2].kind, kKeyFrame);
        EXPECT_EQ(units[3].kind, kOtherFrame);
        EXPECT_TRUE(std::ranges::all_of(units, [](const Sent& unit) { return unit.padCode == "PAD0001"; }));
        EXPECT_EQ(camera.GetPadCode(), "");
        EXPECT_EQ(driver.open, 0);
    }
    EXPECT_TRUE(failures.Lock()->empty());
}

TEST_F(Camera, ACameraThatGoesQuietIsReportedOnceAndStopFreesIt) {
    driver.framesLeft = 3;
    ASSERT_TRUE(camera.Start("PAD0002", 0, 212, 640, 480));
    ASSERT_TRUE(WaitFor([&] { return !failures.Lock()->empty(); }));
    const std::vector<Failure> reported = failures.Snapshot();
    ASSERT_EQ(reported.size(), 1U);
    EXPECT_EQ(reported[0].padCode, "PAD0002");
    EXPECT_EQ(reported[0].session, camera.Session());
    // The capture has ended, but what it used is Stop's to free.
    EXPECT_EQ(driver.open, 1);
    camera.Stop();
    EXPECT_EQ(driver.open, 0);
    EXPECT_GT(test::DecodeH264(Stream()).pictures, 0);

    // A stop ends the wait for a frame that does not come, and nothing is reported then.
    driver.framesLeft = 0;
    ASSERT_TRUE(camera.Start("PAD0002", 0, 212, 640, 480));
    EXPECT_GT(camera.Session(), reported[0].session);
    camera.Stop();
    EXPECT_EQ(failures.Lock()->size(), 1U);
}

TEST_F(Camera, ACameraGetsLongerForItsFirstFrameThanBetweenFrames) {
    const struct {
        std::chrono::milliseconds firstFrameAfter;
        bool starts;
    } cases[] = {{CCamera::kFrameWait + std::chrono::seconds(1), true},
                 {CCamera::kFirstFrameWait + std::chrono::seconds(1), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstFrameAfter.count());
        sent.Exchange({});
        driver.firstFrameAfter = c.firstFrameAfter;
        ASSERT_TRUE(camera.Start("PAD0001", 0, 212, 640, 480));
        if (c.starts)
            EXPECT_TRUE(WaitForPictures(3));
        else
            EXPECT_TRUE(WaitFor([&] { return !failures.Lock()->empty(); }));
        camera.Stop();
        EXPECT_EQ(failures.Lock()->size(), c.starts ? 0U : 1U);
        EXPECT_EQ(sent.Lock()->empty(), !c.starts);
    }
}

TEST_F(Camera, AFrameShortOfItsRowsIsAFailureAndNoOverrun) {
    driver.missingBytes = 1;
    ASSERT_TRUE(camera.Start("PAD0001", 0, 212, 640, 480));
    ASSERT_TRUE(WaitFor([&] { return !failures.Lock()->empty(); }));
    camera.Stop();
    EXPECT_TRUE(sent.Lock()->empty());
}

TEST_F(Camera, AStartThatFailsLeavesNothingAndTheNextOneWorks) {
    driver.opens = false;
    EXPECT_FALSE(camera.Start("PAD0001", 0, 212, 640, 480));
    EXPECT_EQ(camera.GetPadCode(), "");
    EXPECT_FALSE(camera.Start("PAD0001", 5, 212, 640, 480));

    driver.opens = true;
    ASSERT_TRUE(camera.Start("PAD0001", 0, 212, 640, 480));
    EXPECT_TRUE(WaitForPictures(1));
}

TEST_F(Camera, ListingTheCamerasStopsTheCapture) {
    ASSERT_TRUE(camera.Start("PAD0001", 0, 212, 640, 480));
    ASSERT_TRUE(WaitForPictures(1));
    EXPECT_EQ(camera.EnumCapDrv(), driver.cameras);
    EXPECT_EQ(driver.open, 0);
    EXPECT_EQ(camera.GetPadCode(), "");
}
