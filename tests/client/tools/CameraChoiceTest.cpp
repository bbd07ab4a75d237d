#include "camera/CameraChoice.h"

#include <gtest/gtest.h>

using namespace camera;

TEST(CameraChoice, TakesTheNarrowestFormatThatCoversThePictureOnItsSide) {
    struct Case {
        std::map<int, int> formats;
        CaptureSize chosen;
    };
    // For 640 x 480 a format must be at least 480 wide and 640 high.
    const Case cases[] = {
        {{{320, 240}, {480, 640}, {1280, 720}, {1920, 1080}}, {480, 640}},
        {{{320, 240}, {640, 480}, {1280, 720}}, {1280, 720}},
        {{{320, 240}, {640, 480}}, {640, 480}},
        {{{160, 120}}, {160, 120}},
        {{}, {640, 480}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseCaptureSize(c.formats, 640, 480), c.chosen) << c.formats.size();
}

TEST(CameraChoice, KnowsADeviceByTheUsbPartOfItsName) {
    EXPECT_EQ(
        CameraIdOf(
            R"(@device:pnp:\\?\USB#VID_046D&PID_0825&MI_00#7&1a2b#{65e8773d-8f56-11d0-a3b9-00a0c9223196}\global)"),
        "USB#VID_046D&PID_0825&MI_00#7&1a2b#{65e8773d-8f56-11d0-a3b9-00a0c9223196}");
    EXPECT_EQ(CameraIdOf(R"(@device:sw:{860BB310-5D01-11D0-BD3B-00A0C911CE86}\Virtual)"), "");
}

TEST(CameraChoice, OpensAsTheSettingsAndTheCamerasSay) {
    using enum OpeningChoice::Kind;
    const std::vector<CameraDevice> cameras = {{"", "虚拟摄像头", 0}, {"usb#b}", "外接摄像头", 2}};
    struct Case {
        std::vector<CameraDevice> cameras;
        CameraSettings settings;
        OpeningChoice::Kind kind;
        int index;
    };
    const Case cases[] = {
        {{}, {.allowed = true}, NoCamera, -1},
        {cameras, {.allowed = false, .rememberedId = "usb#b}"}, Refused, -1},
        {cameras, {.allowed = true, .rememberedId = "usb#b}"}, StartRemembered, 2},
        {cameras, {.allowed = true, .rememberedId = "usb#b}", .skipRemembered = true}, ShowList, -1},
        {cameras, {.allowed = true, .rememberedId = "usb#gone}"}, ShowList, -1},
        // A camera without an id can be remembered, but is never found again.
        {cameras, {.allowed = true, .rememberedId = ""}, ShowList, -1},
    };
    for (const Case& c : cases) {
        const OpeningChoice choice = ChooseOpening(c.cameras, c.settings);
        EXPECT_EQ(choice.kind, c.kind) << c.settings.rememberedId;
        EXPECT_EQ(choice.index, c.index) << c.settings.rememberedId;
    }
}
