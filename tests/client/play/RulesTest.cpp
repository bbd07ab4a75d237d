#include "base/Json.h"
#include "play/Arrangement.h"
#include "play/PlayGate.h"
#include "play/PlayParamsBuilder.h"
#include "service/CfgDtMgr.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

void PrintTo(const ArrangedRect& rect, std::ostream* out) {
    *out << rect.x << ',' << rect.y << ' ' << rect.width << 'x' << rect.height;
}

TEST(PlayGate, TheFirstObstacleIsTheOneTold) {
    const PadInfo android{.padGrade = "5"};
    const PadInfo iphone{.padGrade = "5", .padType = "IOS"};
    const PadInfo maintained{.maintStatus = 1, .remindSwitch = 1};
    const SyncSelection many{std::vector(1001, android)};
    const struct {
        PadInfo pad;
        PlayCircumstances now;
        const char* text;
    } cases[] = {
        {{}, {.windowCount = 7}, nullptr},
        {{.recoveryStatus = "0"}, {.macroRunning = true}, "宏方案"},
        {{.recoveryStatus = "0", .depthRestartStatus = 1}, {}, "深度重启中"},
        {{.recoveryStatus = "0", .maintStatus = 1}, {}, "已到期"},
        {maintained, {.maintenanceNotice = "今晚升级"}, "今晚升级"},
        {maintained, {}, "正在维护中"},
        {{.maintStatus = 1}, {.maintenanceNotice = "今晚升级"}, "正在维护中"},
        {{}, {.windowCount = 3, .hasRecordingWindow = true}, nullptr},
        {{}, {.windowCount = 4, .hasRecordingWindow = true}, "4个播放窗口"},
        {maintained, {.sync = SyncSelection{}}, "请先选择"},
        {{}, {.sync = SyncSelection{{android, iphone}}}, "取消勾选"},
        {{}, {.sync = SyncSelection{{iphone, iphone}}}, nullptr},
        {{}, {.sync = SyncSelection{{android}, true}}, "正在运行宏中"},
        {{}, {.memoryGB = 4, .sync = many}, "不超过1000台"},
        {{}, {.windowCount = 1, .memoryGB = 4, .sync = many}, nullptr},
        {{}, {.memoryGB = -1, .sync = many}, nullptr},
    };
    for (const auto& [pad, now, text] : cases) {
        const std::string told = CheckPlay(pad, now).value_or(PlayRefusal{"allowed"}).text;
        EXPECT_THAT(told, HasSubstr(text ? text : "allowed"));
    }
}

TEST(Arrangement, WindowsGetTheLargestPictureThatFits) {
    const ArrangedRect area{100, 20, 1920, 1040};
    const WindowShape portrait{};
    const WindowShape landscape{.landscape = true, .rightBar = true};

    // Bound by the height.
    EXPECT_THAT(Arrange(std::vector(3, portrait), area, {}),
                ElementsAre(ArrangedRect{100, 20, 562, 1034}, ArrangedRect{662, 20, 562, 1034},
                            ArrangedRect{1224, 20, 562, 1034}));
    // Bound by the width.
    EXPECT_EQ(Arrange(std::vector(3, landscape), area, {}).back(), (ArrangedRect{1368, 20, 634, 375}));
    // A row is low only when all of its windows lie.
    EXPECT_THAT(Arrange(std::vector{portrait, landscape, landscape}, area, {.perRow = 2}),
                ElementsAre(ArrangedRect{100, 20, 346, 650}, ArrangedRect{446, 20, 650, 384},
                            ArrangedRect{100, 670, 650, 384}));
}

TEST(Arrangement, KeptSizesArePackedInRowsOfThreeUnlessTheCountMakesSense) {
    const std::vector<WindowShape> windows{{.width = 300, .height = 500},
                                           {.width = 400, .height = 700},
                                           {.width = 200, .height = 100},
                                           {.width = 50, .height = 60}};
    for (const int perRow : {3, 0, -1}) {
        EXPECT_THAT(Arrange(windows, {0, 0, 800, 600}, {.perRow = perRow, .resize = false}),
                    ElementsAre(ArrangedRect{0, 0, 300, 500}, ArrangedRect{300, 0, 400, 700},
                                ArrangedRect{700, 0, 200, 100}, ArrangedRect{0, 700, 50, 60}));
    }
}

TEST(PlayParamsBuilder, QualityComesFromTheStrategyOrElseFromTheConfiguration) {
    CfgDtMgr& config = CfgDtMgr::instance();
    const PlayContext context{.qualityStrategy = "[1]"};
    const auto build = [&](const char* grade, const PlayOptions& options = {}) {
        return BuildPlayParams({.padGrade = grade}, options, context, config);
    };
    EXPECT_EQ(build("1").qualityConfig, "[1]");
    EXPECT_FALSE(build("1").H264 || build("1").control_max_fps);
    EXPECT_EQ(build("1").log, 2);
    EXPECT_FALSE(build("1", {.syncMode = true}).log);

    config.SetConfig("config_remote_control_quality_setting_enable", "0");
    EXPECT_FALSE(build("70").qualityConfig || build("70").H265);
    EXPECT_EQ(build("70").H264, "4096,2048,1024,512");
    EXPECT_EQ(build("70").control_max_fps, 20);
    EXPECT_FALSE(build("7").control_max_fps || build("7").control_max_fps_max_speed);

    config.SetConfig("config_enable_h265", "1");
    EXPECT_EQ(build("1").H265, "2458,1228,614,307");
}

TEST(PlayParamsBuilder, AListWithoutEndpointsIsNull) {
    EXPECT_EQ(BuildConnectInfo({.controlSource = "paas", .sessionId = "s"}, {.controlList = {{"1.2.3.4", 9000}}}),
              R"({"controlList":[{"controlIp":"1.2.3.4","controlPort":9000}],"controlSource":"paas",)"
              R"("isSupportP2p":0,"p2pControlList":null,"sessionId":"s"})");
}
