#include "ServiceTest.h"
#include "service/CfgDtMgr.h"
#include "service/CommonDataHelper.h"
#include "service/DomainFailOver.h"
#include "service/PadInfo.h"
#include "service/api/PadRecords.h"

using testing::HasSubstr;
using testing::Not;

// printf '%s' 'Zone=1&padName=云 手机&=+&v=4.12.027' | openssl dgst -md5 -sign key.pem -hex
TEST(Signature, MatchesTheOpensslCommand) {
    ChangeServer([](base::ServerEnvironment& server) {
        server.signingKey = R"(-----BEGIN PRIVATE KEY-----
MIICdgIBADANBgkqhkiG9w0BAQEFAASCAmAwggJcAgEAAoGBAK9aciCAO/oQ3LnP
ze/ROpatksae2BUWt2lp58ifl6pPGxtCYZF8jRhh3+rgVAT2kRm3VZeugZpCIccy
9Po0ogxN3A06C29ymtpBR25XIhAiDTh7f34zED1jeSigRmJW/4V6uSVYigXdOCxK
d564XTQl15Dqyu+RfkwJ4PWHMX5BAgMBAAECgYBB+dPK6rSmR8Xkm40uWBilLLV2
ybkfZiaoINK2p2VXDOB0ByvSo3wq2lh3dOPn4iWB+XrY0S2uLoeq/T8zDK6TNmuR
QmMnIlrlB5H5WVknX3iATJ2JAccD3J9KHA0x/6qsvsSkWMrnHFnlYe4YIaNSt80O
PcajDrNqmOdpq5xAAQJBAOjNHpWaVLGgQcuIJ4oX1pVTFpVj/baSPG5LSOCl8873
3sTKG+VwvVxEkJExIJSkbN5gd8pGW3Plg5x5z8Ojw4ECQQDA08ysPqxwhJQ9cgZV
6U5pPhxydBCDTXYMy/bDD1pRqaCXUCjZyOgVTOAvQxuIqVjYIXd9sqU2F+2yDHxW
4BrBAkBEEi4+OllHcv+qHs7I7z18fkYdOpamOs5WxcaygXPv8cR+sEZF6ZhFEXtg
KQhIzmdTAswkJjx5gAPizi91Gj6BAkA32mGTlsfOA6kIr0mEgwKyW0pUIKhT0BEc
ncvJLl5D/zVD/vUGODp5SP460l5cVGkmmXMKFr/iDkZMZ29wnpNBAkEAvUIiyYAU
rnwWDEaGa08NLg2Mw4QR8fOxiUrqLELkH80ePJl3QIA3yr+yEIkwQI6yo5raBmfw
+BqPJCmcGrXLSw==
-----END PRIVATE KEY-----)";
    });
    EXPECT_EQ(RequestSignature({{"v", "4.12.027"}, {"padName", "云 手机&=+"}, {"Zone", "1"}}),
              "63f19bd1115704a271dde178e48bf1c29dbdc7ba91b61308b8e721e41dad234901483442562e06de73faaa1b4e001e8d"
              "8947641ec4c73441d5698adf07b85ae738a1d94c55b47c4b5608b5911064f6f3441def194eaad4e412a75013d7770686"
              "c346e38a280580993460653d450abe4d67efe1c5c642187f23b311e19f540323");
}

TEST(Signature, OfAPasswordBindsTheUserAndTheSignKey) {
    EXPECT_EQ(api::SignPasswordDigest(api::MakePasswordDigest(10001, "abc12345"), "K1"),
              "6ade28c80157d7d1d15d5dab8e128832");
}

TEST(DomainFailOver, MovesOnAfterFailuresInARowAndOnlyToHttps) {
    DomainFailOver base("https://a", {"http://plain", "https://b/", "https://a"}, 2);
    for (const bool answered : {false, true, false})
        base.OnRequestDone("https://a", answered);
    EXPECT_EQ(base.Current(), "https://a");
    // The later ones were already on their way to the former address.
    for (int i = 0; i < 3; ++i)
        base.OnRequestDone("https://a", false);
    EXPECT_EQ(base.Current(), "https://b");
    for (int i = 0; i < 2; ++i)
        base.OnRequestDone("https://b", false);
    EXPECT_EQ(base.Current(), "https://a");
}

TEST(WebLinks, TellOnlyTheServicesOwnHostsWhoTheUserIsAndNeverTheSession) {
    using CommonDataHelper::AppendH5Msg;
    EXPECT_EQ(CommonDataHelper::GetCashierUrl(), "");
    ChangeServer([](base::ServerEnvironment& server) { server.pay = "https://pay.test"; });
    api::StoreLogin({.userId = 0x1'0000'0007, .sessionId = "S1", .accessToken = "a&b"}, "demo");

    for (const char* foreign : {"https://evil.test/", "https://pay.test.evil.test/", "https://pay.test@evil.test/",
                                "https://evil.test/?https://pay.test", "https://pay.test\\@evil.test/",
                                "http://pay.test/", "https://pay.test:8443/", "pay.test", ""})
        EXPECT_EQ(AppendH5Msg(foreign), foreign);
    EXPECT_EQ(AppendH5Msg("https://evil.test/a#top", {{"poc", "HomePopup"}}), "https://evil.test/a?poc=HomePopup#top");
    EXPECT_EQ(AppendH5Msg("pay.test", {{"poc", "HomePopup"}}), "pay.test");
    EXPECT_THAT(AppendH5Msg("https://PAY.test/a?b=1#top", {{"poc", "首 页"}}),
                testing::AllOf(testing::StartsWith("https://PAY.test/a?b=1&msg=%7B"), HasSubstr("4294967303"),
                               Not(HasSubstr("S1")), Not(HasSubstr("a%26b")),
                               testing::EndsWith("&poc=%E9%A6%96+%E9%A1%B5#top")));
    EXPECT_THAT(CommonDataHelper::GetCashierUrl(),
                testing::AllOf(HasSubstr("accessToken=a%26b&"), HasSubstr("userId=4294967303&")));
}

TEST(WebLinks, ThePaymentPageCarriesTheFormEscaped) {
    ChangeServer([](base::ServerEnvironment& server) { server.pay = "https://pay.test"; });
    EXPECT_EQ(CommonDataHelper::GetPayTransferUrl("a=1&b=云"),
              "https://pay.test/h5app/web-pay-transfer/template.html?html=a%3d1%26b%3d%u4E91");
    EXPECT_EQ(CommonDataHelper::GetPayTransferUrl(""), "");
}

TEST(RemoteConfiguration, FallsBackForWhatIsMissingOrOutOfRange) {
    CfgDtMgr& config = CfgDtMgr::instance();
    config.SetConfig("word", "12x");
    EXPECT_EQ(config.GetConfigInt("word", 5), 5);

    config.SetConfig("config_capture_bitrate_levels", "9,8,7");
    EXPECT_EQ(config.GetCaptureBitrate(2), 2048);
    config.SetConfig("config_capture_bitrate_levels", "9,8,7,6");
    for (const auto& [level, rate] : {std::pair(-1, 512), {0, 512}, {1, 9}, {4, 6}, {5, 512}})
        EXPECT_EQ(config.GetCaptureBitrate(level), rate) << level;

    for (const auto& [modes, webRtc] : {std::pair("1,0", true), {"1", true}, {"10,1", false}, {"", false}}) {
        config.SetConfig("config_pad_p2p_stream_mode_list", modes);
        EXPECT_EQ(config.IsFirstWebRtc(), webRtc) << modes;
    }
}

TEST(PadRules, TheStateAndTheGradeLevelFollowFromTheRecord) {
    using enum PadState;
    EXPECT_EQ(ComputePadState({.showStatus = BuyOver, .enableStatus = "0"}, true), BuyOver);
    EXPECT_EQ(ComputePadState({.enableStatus = "0", .maintStatus = 1}, true), Disabled);
    EXPECT_EQ(ComputePadState({.maintStatus = 1}, true), Maintenance);
    EXPECT_EQ(ComputePadState({}, true), Faulty);
    EXPECT_EQ(ComputePadState({.padStatus = 1}, true), Expiring);

    EXPECT_EQ(GetPadGradeLevel("5", "ANDROID"), 5);
    EXPECT_EQ(GetPadGradeLevel("5", "IOS"), 9);
    for (const char* unknown : {"8", "10", "", "-"})
        EXPECT_EQ(GetPadGradeLevel(unknown, ""), 10) << unknown;
}

TEST(PadRules, ADeviceIsUsableOnlyWhenNothingHoldsItBack) {
    const PadInfo healthy{.padStatus = 1, .enableStatus = "1", .recoveryStatus = "1"};
    struct Case {
        const char* what;
        void (*change)(PadInfo&);
        bool usable;
    };
    const Case cases[] = {
        {"healthy", [](PadInfo&) {}, true},
        {"faulty", [](PadInfo& pad) { pad.padStatus = 0; }, false},
        {"expired", [](PadInfo& pad) { pad.recoveryStatus = "0"; }, false},
        {"in maintenance", [](PadInfo& pad) { pad.maintStatus = 1; }, false},
        {"deep restart", [](PadInfo& pad) { pad.depthRestartStatus = 1; }, false},
        {"restart", [](PadInfo& pad) { pad.rebootStatus = 1; }, true},
        {"no recovery mark", [](PadInfo& pad) { pad.recoveryStatus.clear(); }, true},
    };
    for (const Case& each : cases) {
        PadInfo pad = healthy;
        each.change(pad);
        EXPECT_EQ(pad.IsUsable(), each.usable) << each.what;
    }

    // A capture stream is offered for a usable device only.
    const auto captureCodeOf = [](const char* json) {
        return ParesAdapter::ParsePadInfo(base::ParseJson(json).value())->userCaptureControlCode;
    };
    EXPECT_EQ(captureCodeOf(R"({"padCode": "P", "userPadId": 1, "padStatus": 1, "userCaptureControlCode": "c"})"), "c");
    EXPECT_EQ(captureCodeOf(R"({"padCode": "P", "userPadId": 1, "padStatus": 1, "depthRestartStatus": 1,
                                "userCaptureControlCode": "c"})"),
              "");
}

TEST(PadRules, TheSourcesAndTheGradeAreReadExactly) {
    EXPECT_TRUE(PadInfo{.controlSource = "paas"}.IsPaas());
    for (const char* other : {"", "PAAS", "paas ", "cloud"})
        EXPECT_FALSE(PadInfo{.controlSource = other}.IsPaas()) << other;
    EXPECT_FALSE(PadInfo{.controlSource = "paas"}.HasPaasScreenshots());
    EXPECT_TRUE(PadInfo{.screenSource = "paas"}.HasPaasScreenshots());

    const std::pair<const char*, int> grades[] = {{"15", 15}, {"0", 0}, {"7", 7}, {"", 0}, {"x5", 0}, {"5a", 0}};
    for (const auto& [text, grade] : grades)
        EXPECT_EQ(PadInfo{.padGrade = text}.Grade(), grade) << text;

    // Only the service's own marks count, so an unmarked device is neither enabled nor disabled.
    EXPECT_TRUE(PadInfo{.enableStatus = "1"}.IsEnabled());
    EXPECT_TRUE(PadInfo{.enableStatus = "0"}.IsDisabled());
    EXPECT_FALSE(PadInfo{}.IsEnabled() || PadInfo{}.IsDisabled());
}
