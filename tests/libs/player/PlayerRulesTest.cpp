/*
 * Pins the rules by which the player picks a transport, words a disconnect and sets its video
 * levels. The transport and text functions are called with literal values and their whole result
 * is compared. CVideoQualityProvider keeps state instead: ChangeBitrate and SetCaptureLevel alter
 * its levels, which GetLevels and GetLevel then show, so the order of calls matters there.
 */
#include "player/ErrorTexts.h"
#include "player/Transports.h"
#include "player/VideoQualityProvider.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using enum wire::Transport;
using Mode = CVideoQualityProvider::Mode;

TEST(Transports, TheOrderFollowsThePolicy) {
    // Preferring WebRtc has no effect without support for P2P; ControlTcp is what remains.
    EXPECT_THAT(player::TransportOrder({.firstWebRtc = true}), ElementsAre(ControlTcp));
    EXPECT_THAT(player::TransportOrder({.supportsP2p = true}), ElementsAre(P2pTcp, WebRtc, ControlTcp));
    EXPECT_THAT(player::TransportOrder({true, true}), ElementsAre(WebRtc, P2pTcp, ControlTcp));
    // The third flag cuts the list to P2pTcp, without even ControlTcp to fall back on.
    EXPECT_THAT(player::TransportOrder({true, true, true}), ElementsAre(P2pTcp));

    EXPECT_EQ(player::TransportAfterLoss(P2pTcp, false), WebRtc);
    // After WebRtc the second argument decides whether P2pTcp is tried; nullopt means that there
    // is nothing to change to.
    EXPECT_EQ(player::TransportAfterLoss(WebRtc, true), P2pTcp);
    EXPECT_EQ(player::TransportAfterLoss(WebRtc, false), std::nullopt);
    EXPECT_EQ(player::TransportAfterLoss(ControlTcp, false), std::nullopt);
}

TEST(Transports, AnEntryServesTheTransportsWhoseAddressesItHas) {
    using player::Route;
    // The first P2P entry has a TCP address but an empty third one, the second entry the reverse.
    // WebRtc needs both of its addresses, so "w" with port 3 is passed over and the route is made
    // of "w" 6 and "u" 7.
    const DeviceEndpoints endpoints{{{"c", 1}}, {{"t", 2, "w", 3, "", 4}, {"", 5, "w", 6, "u", 7}}};
    EXPECT_THAT(player::RoutesOf(ControlTcp, endpoints), ElementsAre(Route{"c", 1}));
    EXPECT_THAT(player::RoutesOf(P2pTcp, endpoints), ElementsAre(Route{"t", 2}));
    EXPECT_THAT(player::RoutesOf(WebRtc, endpoints), ElementsAre(Route{"w", 6, "u", 7}));
}

TEST(ErrorTexts, TheEdgesOfEachRangeGetTheirText) {
    const std::string reconnect = "连接云手机失败，请重连或联系客服。";
    // Neighbouring codes pin the edges: 131090 still shows its number and 131091 does not, 196639
    // asks for a reconnect and 196640 is a plain playback failure. The texts for 0 and -1 have a
    // space before the number, which the others lack.
    const std::pair<int, std::string> cases[] = {
        {65537, reconnect + "错误码:65537"},
        {65542, "正在重新连接云手机"},
        {65536, "未知错误"},
        {131082, "版本过低"},
        {131090, reconnect + "错误码:131090"},
        {131091, reconnect},
        {196608, "播放失败 错误码:196608"},
        {196613, "云手机被其他客户端控制，若非本人操作，请及时修改密码"},
        {196615, reconnect + "错误码:196615"},
        {196626, "云手机的剩余控制时间不足,请联系客服"},
        {196639, reconnect + "错误码:196639"},
        {196640, "播放失败 错误码:196640"},
        {196708, "文本复制到云手机失败，错误码:196708"},
        {262293, "接收握手包超时"},
        {262295, "System call error"},
        {0, reconnect + "错误码: 0"},
        {-1, reconnect + "错误码: -1"},
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(player::DisconnectText(code, player::UnknownRefusal::WithCode), text);
    EXPECT_EQ(player::DisconnectText(196608, player::UnknownRefusal::WithoutCode), "播放失败");
}

TEST(VideoQuality, FollowerLevelsTakeTheGradeAndTheBitRates) {
    CVideoQualityProvider follower(15, Mode::Follower);
    follower.ChangeBitrate(600, 100, true);
    constexpr auto kH265 = wire::VideoCodec::H265;
    // The two bit rates, 600 and 100, go to the first and the second level in that order.
    EXPECT_THAT(follower.GetLevels(), ElementsAre(VideoLevel{kH265, 288, 640, 3, 3, 600, 60, 4, 4, 100, 50},
                                                  VideoLevel{kH265, 144, 320, 3, 3, 100, 60, 6, 4, 100, 50}));
    // There are two levels, so index 2 is past the end and gives null.
    EXPECT_EQ(follower.GetLevel(2), nullptr);

    CVideoQualityProvider full(1, Mode::Full);
    full.ChangeBitrate(600, 100, true);
    // A full provider keeps its own bit rate: the same ChangeBitrate call leaves 4096 here.
    EXPECT_EQ(full.GetLevel(0)->bitRate, 4096);
}

TEST(VideoQuality, CaptureSettingsChangeTheLevelThatTheyName) {
    CVideoQualityProvider provider(1, Mode::Full);
    for (const char* level : {"0", "5", "abc"})
        EXPECT_FALSE(provider.SetCaptureLevel({1, 10, level}, {})) << level;

    // Levels are named from 1, so "2" is index 1 and takes the second of the four rates, 30.
    EXPECT_TRUE(provider.SetCaptureLevel({1, 10, "2"}, std::vector{40, 30, 20, 10}));
    // Three rates are not a full set. The call still succeeds, but the level at index 2 has 1024
    // and not 20.
    EXPECT_TRUE(provider.SetCaptureLevel({1, 10, "3"}, std::vector{40, 30, 20}));
    EXPECT_EQ(*provider.GetLevel(1), (VideoLevel{wire::VideoCodec::H264, 720, 1280, 1, 1, 30, 10, 2, 2}));
    EXPECT_EQ(provider.GetLevel(2)->bitRate, 1024);

    // A record without a usable frame rate or key-frame interval keeps those of the level.
    for (const CaptureSettings& settings : {CaptureSettings{0, 0, "4"}, CaptureSettings{-1, -25, "4"}}) {
        // The bit rate is taken even so: level "4" gets the fourth rate, 10, next to the kept
        // frame rate 5 and interval 60.
        EXPECT_TRUE(provider.SetCaptureLevel(settings, std::vector{40, 30, 20, 10}));
        EXPECT_EQ(*provider.GetLevel(3), (VideoLevel{wire::VideoCodec::H264, 720, 1280, 5, 5, 10, 60, 4, 4}))
            << settings.frameRate;
    }
}
