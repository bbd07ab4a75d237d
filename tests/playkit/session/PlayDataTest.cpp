#include "base/IniFile.h"
#include "base/Path.h"
#include "session/DataManager.h"
#include "session/PlayControl.h"
#include "session/PlaySettings.h"

#include <gmock/gmock.h>

using namespace playkit;
using testing::ElementsAre;

namespace {

std::vector<int> Column(const std::vector<VideoLevel>& levels, int VideoLevel::*field) {
    std::vector<int> values;
    for (const VideoLevel& level : levels)
        values.push_back(level.*field);
    return values;
}

} // namespace

TEST(PlayData, OnlyUsableRatesReachTheLevels) {
    DataManager data;
    const auto levels = [&] { return PlayLevels(15, std::nullopt, data.Rates()); };
    data.SetControlMaxFps(30);
    data.SetControlMaxFps(120);
    data.SetControlMaxFpsMaxSpeed(0);
    for (const char* text : {"40,30,20,10", "40,30,20,10", "1,2,3", "1,2,,4", ""})
        data.SetH264BitRates(text);
    data.SetH265BitRates("2458,1228,6x4,307");

    EXPECT_THAT(data.Rates().h265BitRates, ElementsAre(2458, 1228, 307));
    EXPECT_THAT(Column(levels(), &VideoLevel::bitRate), ElementsAre(40, 30, 20, 10));
    EXPECT_THAT(Column(levels(), &VideoLevel::frameRate), ElementsAre(30, 30, 30, 5));
    EXPECT_THAT(Column(levels(), &VideoLevel::height), testing::Each(1600));
    EXPECT_EQ(levels().back().codec, wire::VideoCodec::H264);

    data.SetH265BitRates("2458,1228,614,307");
    EXPECT_THAT(Column(levels(), &VideoLevel::bitRate), ElementsAre(2458, 1228, 614, 307));
    EXPECT_EQ(levels().back().codec, wire::VideoCodec::H265);
}

TEST(PlayData, ADevicesFirstQualityListTakesThePlaceOfTheRates) {
    PlayControl control;
    const VideoRates rates{.controlMaxFps = 60, .h264BitRates = {1, 2, 3, 4}};
    control.InitQualityConfig("A", "not json");
    control.InitQualityConfig("A", R"([
        {"pictureQualityCode": "FAST", "bitRate": 30, "frameRate": 25, "resolutionWidth": 540, "resolutionHeight": 960},
        {"pictureQualityCode": "x", "bitRate": 5}, {"pictureQualityCode": "HD", "bitRate": 10},
        {"pictureQualityCode": "y", "bitRate": 6}])");
    control.InitQualityConfig("A", "[]");
    control.InitQualityConfig("B", "[]");

    const auto levels = PlayLevels(1, control.GetQualityConfig("A"), rates);
    EXPECT_THAT(Column(levels, &VideoLevel::bitRate), ElementsAre(10, 2048, 30, 6));
    EXPECT_EQ(levels[2], (VideoLevel{wire::VideoCodec::H264, 540, 960, 25, 25, 30, 60, 1, 3}));
    EXPECT_EQ(PlayLevels(1, control.GetQualityConfig("B"), rates), PlayLevels(1, std::nullopt, {}));
}

TEST(PlayData, EndpointListsBelongToTheirDeviceAndSurviveBadText) {
    using enum wire::Transport;
    PlayControl control;
    control.InitControlList("A", R"({"controlList": [7, {"controlIp": "1.1.1.1", "controlPort": "80"}],
        "p2pControlList": [{"remoteTcpIp": "2.2.2.2", "remoteWsIp": "3.3.3.3", "remoteUdpIp": "4.4.4.4"}]})");
    control.InitControlList("A", "{broken");
    control.InitControlList("B", "{}");

    EXPECT_TRUE(control.HasControlAddr("A", "1.1.1.1", ControlTcp));
    EXPECT_TRUE(control.HasControlAddr("A", "2.2.2.2", P2pTcp));
    EXPECT_TRUE(control.HasControlAddr("A", "3.3.3.3", WebRtc));
    EXPECT_FALSE(control.HasControlAddr("A", "1.1.1.1", P2pTcp));
    EXPECT_TRUE(control.HasConnectInfo("A", P2pTcp));
    EXPECT_FALSE(control.HasConnectInfo("B", P2pTcp));

    control.AddP2pInfo("A", "{broken");
    control.AddControl("A", R"({"first": {"controlIp": "5.5.5.5"}})");
    EXPECT_FALSE(control.HasConnectInfo("A", P2pTcp));
    EXPECT_TRUE(control.HasControlAddr("A", "5.5.5.5", ControlTcp));
}

TEST(PlayData, SettingsComeFromTheUsersFile) {
    using namespace Tool::regedit;
    DataManager::instance().SetUserInfo({.userMobilePhone = "138", .nUserId = 1});
    EXPECT_EQ(GetVideoQuality(), 3);
    EXPECT_FALSE(GetInputLocal());

    const base::IniFile file(util::Path::GetAppCachePath() + "138\\System.ini");
    for (const auto& [stored, level] : {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}, {7, 3}}) {
        file.SetInt("System Settings", "Quality", stored);
        file.SetInt("System Settings", "InputLocal", stored);
        EXPECT_EQ(GetVideoQuality(), level);
        EXPECT_EQ(GetInputLocal(), stored == 1);
    }
    SetVideoQuality(2);
    EXPECT_EQ(base::IniFile(util::Path::GetAppCachePath() + "System.ini").GetInt("System Settings", "VideoQuality"), 2);
}
