#include "tools/PlayShots.h"
#include "tools/ShotFiles.h"
#include "uikit/render/Bitmap.h"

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

TEST(ShotFiles, APictureIsSavedAsPngWhateverItCameAs) {
    // Two pixels, red then blue, as a BMP file: rows of 32 bits, bottom first.
    const BITMAPINFOHEADER info{.biSize = sizeof(info), .biWidth = 2, .biHeight = 1, .biPlanes = 1, .biBitCount = 32};
    const BITMAPFILEHEADER file{.bfType = 0x4D42, .bfOffBits = sizeof(file) + sizeof(info)};
    std::string bmp(reinterpret_cast<const char*>(&file), sizeof(file));
    bmp.append(reinterpret_cast<const char*>(&info), sizeof(info));
    bmp.append("\x00\x00\xFF\xFF\xFF\x00\x00\xFF", 8);

    const std::optional<std::string> png = AsPng(bmp);
    ASSERT_TRUE(png);
    EXPECT_TRUE(png->starts_with("\x89PNG\r\n\x1A\n"));
    const std::optional<ui::Bitmap> saved = ui::Bitmap::Decode(*png);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->pixels, (ui::Pixels{0xFFFF0000, 0xFF0000FF}));
    // A PNG is kept as it came.
    EXPECT_EQ(AsPng(*png), png);

    for (const std::string& unreadable : {std::string("no picture"), png->substr(0, 40), bmp.substr(0, 30)})
        EXPECT_FALSE(AsPng(unreadable)) << unreadable.size();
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

    // A device that the reply repeats is taken once, by its first picture.
    const std::vector<PadScreenshotInfo> repeated{{.padCode = "PAD1", .screenshotImgUrl = "a"},
                                                  {.padCode = "PAD1", .screenshotImgUrl = "a2"},
                                                  {.padCode = "PAD2", .screenshotImgUrl = "b"}};
    const auto batch =
        ShotsOfRequest({.padCode = "PAD1", .padCodes = {"PAD1", "PAD2", "PAD3"}, .batch = true}, repeated);
    EXPECT_THAT(codes(batch), testing::ElementsAre("PAD1", "PAD2"));
    EXPECT_EQ(batch.at(0).screenshotImgUrl, "a");
    EXPECT_EQ(ShotQuality({.padGrade = "1", .padType = "IOS"}), 90);
    EXPECT_EQ(ShotQuality({.padGrade = "1"}), 100);
}
