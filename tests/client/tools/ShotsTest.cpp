#include "tools/PlayShots.h"
#include "tools/ShotFiles.h"

#include <gmock/gmock.h>

#include <set>

using namespace shots;

TEST(ShotFiles, TheDaysShotsAreCountedWithTwoDigitsThenThree) {
    const Day day{2026, 3, 7};
    EXPECT_EQ(ShotFileName(day, 1), "2026030701.png");
    EXPECT_EQ(ShotFileName(day, 99), "2026030799.png");
    EXPECT_EQ(ShotFileName(day, 100), "20260307100.png");
    EXPECT_EQ(ShotFileName(day, 9999), "202603079999.png");
    EXPECT_EQ(ShotFileName(day, 10000), "");

    std::set<std::string> taken;
    for (int number = 1; number <= 99; ++number)
        taken.insert("F\\N_" + ShotFileName(day, number));
    const auto exists = [&](const std::string& path) { return taken.contains(path); };
    EXPECT_EQ(NextShotPath("F\\", "N_", day, exists), "F\\N_20260307100.png");
    EXPECT_EQ(NextShotPath("F\\", "N_", day, [](const std::string&) { return true; }), "");
}

TEST(ShotFiles, OnlyABodyThatIsNoJsonIsAPicture) {
    const struct {
        std::string body;
        int code;
    } cases[] = {
        {"\x89PNG\r\n", 0},
        {"", -1},
        {R"({"resultCode": 1003, "msg": "busy"})", 1003},
        {R"({"resultCode": 0})", -1},
        {R"({"msg": "busy"})", -1},
        {"[1, 2]", 0},
    };
    for (const auto& each : cases)
        EXPECT_EQ(PictureCode(each.body), each.code) << each.body;
}

TEST(ShotFiles, ATaskTakesOnlyThePicturesOfItsOwnRequest) {
    const std::vector<PadScreenshotInfo> reply{{.padCode = "PAD2", .screenshotImgUrl = "b"},
                                               {.padCode = "PAD1", .screenshotImgUrl = "a"},
                                               {.padCode = "PAD9", .screenshotImgUrl = "z"}};
    const auto codes = [](const std::vector<PadScreenshotInfo>& entries) {
        std::vector<std::string> result;
        for (const PadScreenshotInfo& entry : entries)
            result.push_back(entry.padCode);
        return result;
    };
    EXPECT_THAT(codes(ShotsOfRequest({.padCode = "PAD1", .padCodes = {"PAD1"}}, reply)), testing::ElementsAre("PAD1"));
    EXPECT_THAT(codes(ShotsOfRequest({.padCode = "PAD1", .padCodes = {"PAD1", "PAD2"}, .batch = true}, reply)),
                testing::ElementsAre("PAD2", "PAD1"));
    EXPECT_THAT(ShotsOfRequest({.padCode = "PAD3", .padCodes = {"PAD3"}}, reply), testing::IsEmpty());
    EXPECT_EQ(ShotQuality({.padGrade = "1", .padType = "IOS"}), 90);
    EXPECT_EQ(ShotQuality({.padGrade = "1"}), 100);
}
