#include "service/ServiceResult.h"
#include "usercenter/exchange/ChosenApps.h"
#include "usercenter/exchange/ExchangeOptions.h"
#include "usercenter/exchange/ExchangeRequest.h"
#include "usercenter/exchange/ExchangeRows.h"

#include <gtest/gtest.h>

namespace {

// Systems 1 (areas 10, 20), 2 (areas 20, 30) and 3 (area 40); areas 10 (system 1), 20 (systems 1, 2), 30 (2), 40 (3).
RenewalCdlOptInfo Offer() {
    RenewalCdlOptInfo offer;
    offer.romList = {
        {1, "g", "A10", "安卓", {20, 10}}, {2, "g", "A12", "安卓", {30, 20}}, {3, "g", "A13", "安卓", {40}}};
    offer.areaIdcList = {
        {10, "华东", "11", {1}}, {20, "华南", "21,22", {2, 1}}, {30, "华北", "31", {2}}, {40, "西南", "41", {3}}};
    return offer;
}

std::vector<bool> Enabled(const ExchangeOptions& options, bool areas) {
    std::vector<bool> enabled;
    for (size_t i = 0; i < 4; ++i)
        enabled.push_back(areas ? options.IsAreaEnabled(i) : options.IsSystemEnabled(i));
    return enabled;
}

TEST(ExchangeOptions, ChoicesNarrowTheOtherListToWhatEveryChosenEntryOffers) {
    struct Case {
        std::vector<size_t> systems;
        std::vector<size_t> areas;
        std::vector<bool> areasEnabled;
        std::vector<bool> systemsEnabled;
    };
    const Case kCases[] = {
        {{}, {}, {true, true, true, true}, {true, true, true, false}},
        {{0}, {}, {true, true, false, false}, {true, true, true, false}},
        {{0, 1}, {}, {false, true, false, false}, {true, true, true, false}},
        // Two systems that share no area: none is left.
        {{0, 2}, {}, {false, false, false, false}, {true, true, true, false}},
        {{}, {1}, {true, true, true, true}, {true, true, false, false}},
        {{}, {0, 1}, {true, true, true, true}, {true, false, false, false}},
    };
    for (const Case& c : kCases) {
        ExchangeOptions options;
        options.Load(Offer());
        for (size_t system : c.systems)
            options.ToggleSystem(system);
        for (size_t area : c.areas)
            options.ToggleArea(area);
        EXPECT_EQ(Enabled(options, true), c.areasEnabled) << c.systems.size() << " " << c.areas.size();
        // The fourth index is outside the three systems.
        EXPECT_EQ(Enabled(options, false), c.systemsEnabled) << c.systems.size() << " " << c.areas.size();
    }
}

TEST(ExchangeOptions, AChoiceThatIsRuledOutIsDroppedAndAnAreaThatIsRuledOutCannotBeChosen) {
    ExchangeOptions options;
    options.Load(Offer());
    options.ToggleArea(0);
    options.ToggleSystem(1);
    EXPECT_FALSE(options.IsAreaChosen(0));
    EXPECT_EQ(options.Areas(), "");
    options.ToggleArea(0);
    EXPECT_FALSE(options.IsAreaChosen(0));
    options.ToggleArea(1);
    EXPECT_EQ(options.Roms(), "A12");
    EXPECT_EQ(options.Areas(), "21,22");
    options.ToggleSystem(1);
    options.ToggleSystem(1);
    options.ToggleSystem(7);
    EXPECT_EQ(options.Roms(), "A12");
}

TEST(ExchangeOptions, KeepingTheAreasLocksThemAndEndingItResetsEveryChoice) {
    ExchangeOptions options;
    options.Load(Offer());
    options.ToggleSystem(0);
    options.ToggleArea(1);
    options.ToggleKeepArea();
    EXPECT_TRUE(options.KeepsArea());
    EXPECT_EQ(Enabled(options, true), std::vector<bool>(4, false));
    EXPECT_EQ(options.Areas(), "");
    EXPECT_EQ(options.Roms(), "A10");
    options.ToggleKeepArea();
    EXPECT_FALSE(options.KeepsArea());
    EXPECT_EQ(options.Roms(), "");
    EXPECT_FALSE(options.IsSystemChosen(0));
    EXPECT_EQ(Enabled(options, true), std::vector<bool>(4, true));
}

PadInfo Pad(int id, bool iphone = false) {
    PadInfo pad;
    pad.userPadId = 100 + id;
    pad.padId = id;
    pad.padCode = "PAD000" + std::to_string(id);
    pad.padName = "云手机" + std::to_string(id);
    pad.padGrade = "1";
    pad.padType = iphone ? "IOS" : "ARM";
    return pad;
}

TEST(ExchangeRows, TakeTwoHundredAndKeepTheRefusedOnesPending) {
    std::vector<PadInfo> pads;
    for (int i = 1; i <= 201; ++i)
        pads.push_back(Pad(i));
    const ExchangeRows many(pads);
    EXPECT_EQ(many.Taken(), ExchangeRows::kMostRows);

    ExchangeRows rows({Pad(1), Pad(2), Pad(3)});
    EXPECT_EQ(rows.PendingCodes(ExchangePlatform::Android), "PAD0001,PAD0002,PAD0003");
    const int exchanged =
        rows.Mark(ExchangePlatform::Android, {{.padCode = "PAD0001", .result = true},
                                              {.padCode = "PAD0002", .reason = "剩余时间不足", .result = false},
                                              {.padCode = "PAD0003", .result = true}});
    EXPECT_EQ(exchanged, 2);
    EXPECT_EQ(rows.PendingCodes(ExchangePlatform::Android), "PAD0002");
    EXPECT_TRUE(rows.Of(ExchangePlatform::Android)[1].failed);
    EXPECT_EQ(rows.Of(ExchangePlatform::Android)[1].reason, "剩余时间不足");

    // Listed newest first, they still go by device id.
    const ExchangeRows sorted({Pad(3), Pad(1), Pad(2)});
    EXPECT_EQ(sorted.PendingCodes(ExchangePlatform::Android), "PAD0001,PAD0002,PAD0003");
}

TEST(ExchangeRows, AReplyThatCannotBeReadIsNeverTakenForARefusal) {
    const ExchangeRows rows({Pad(1), Pad(2)});
    const auto sent = rows.Pending(ExchangePlatform::Android);
    const std::vector<RenewalInfo> both = {{.padCode = "PAD0001", .result = true}, {.padCode = "PAD0002"}};
    struct Case {
        int code;
        std::vector<RenewalInfo> results;
        ExchangeReading reading;
    };
    const Case kCases[] = {
        {result_code::kOk, both, ExchangeReading::Read},
        {result_code::kOk, {both[1]}, ExchangeReading::Read},
        {1100500, {}, ExchangeReading::Refused},
        {result_code::kBadReply, {}, ExchangeReading::Unreadable},
        // Timed out, cut off or a gateway's error: the service may have done it.
        {result_code::kTransferFailed, {}, ExchangeReading::Unreadable},
        {result_code::kBadStatus, {}, ExchangeReading::Unreadable},
        // Never left this machine: nothing was done.
        {result_code::kNotSent, {}, ExchangeReading::Refused},
        // Carried out, but the outcomes are missing or name no device that was sent.
        {result_code::kOk, {}, ExchangeReading::Unreadable},
        {result_code::kOk, {both[0], {.result = false}}, ExchangeReading::Unreadable},
        {result_code::kOk, {{.padCode = "PAD0009", .result = true}}, ExchangeReading::Unreadable},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(ReadExchangeReply(c.code, c.results, sent), c.reading) << c.code << " " << c.results.size();
}

TEST(ChosenApps, TheCountFollowsTheMarksAndAPickedAppIsNeverTwice) {
    ChosenApps apps;
    apps.AddInstalled("微信", "com.tencent.mm", "");
    apps.AddInstalled("微信", "com.tencent.mm", "");
    apps.AddInstalled("QQ", "com.tencent.mobileqq", "");
    EXPECT_EQ(apps.Tiles().size(), 2U);
    EXPECT_EQ(apps.Count(), 0U);
    EXPECT_FALSE(apps.AllChosen());

    const std::vector<size_t> added = apps.Merge({{"微信", "com.tencent.mm", ""}, {"王者", "com.game.king", "u"}});
    EXPECT_EQ(added, std::vector<size_t>{2});
    EXPECT_EQ(apps.Count(), 2U);
    apps.Merge({{"王者", "com.game.king", "u"}});
    EXPECT_EQ(apps.Tiles().size(), 3U);
    EXPECT_EQ(apps.Count(), 2U);
    EXPECT_EQ(apps.Packages(), "com.tencent.mm,com.game.king");

    // Ticking "全选" with some marked marks all; unticking clears all.
    apps.SetAll(true);
    EXPECT_TRUE(apps.AllChosen());
    EXPECT_EQ(apps.Count(), 3U);
    apps.Toggle(0);
    EXPECT_FALSE(apps.AllChosen());
    apps.SetAll(false);
    EXPECT_EQ(apps.Count(), 0U);
    EXPECT_EQ(apps.Packages(), "");
}

std::map<std::string, std::string> AsMap(const api::ExchangeParameters& parameters) {
    return {parameters.begin(), parameters.end()};
}

TEST(ExchangeRequest, ParametersFollowTheListTheOptionsAndTheApps) {
    ExchangeOptions none;
    ExchangeOptions chosen;
    chosen.Load(Offer());
    chosen.ToggleSystem(0);
    chosen.ToggleArea(0);
    ExchangeOptions kept;
    kept.Load(Offer());
    kept.ToggleSystem(0);
    kept.ToggleArea(0);
    kept.ToggleKeepArea();
    ChosenApps apps;
    apps.Merge({{"微信", "com.tencent.mm", ""}});
    const ExchangeRows rows({Pad(1), Pad(2), Pad(3, true)});
    using M = std::map<std::string, std::string>;
    struct Case {
        const ExchangeOptions* options;
        ExchangeChoice choice;
        M expected;
    };
    const Case kCases[] = {
        {&none,
         {},
         M{{"renewalType", "2"},
           {"padCodes", "PAD0001,PAD0002"},
           {"packageNames", "com.tencent.mm"},
           {"migratingDesktopIcon", "true"},
           {"replacedIdc", "3"}}},
        {&chosen,
         {.keepDesktopApps = false},
         M{{"renewalType", "2"},
           {"padCodes", "PAD0001,PAD0002"},
           {"packageNames", "com.tencent.mm"},
           {"migratingDesktopIcon", "false"},
           {"roms", "A10"},
           {"areaIdcIds", "11"},
           {"replacedIdc", "1"}}},
        {&kept,
         {},
         M{{"renewalType", "2"},
           {"padCodes", "PAD0001,PAD0002"},
           {"packageNames", "com.tencent.mm"},
           {"migratingDesktopIcon", "true"},
           {"roms", "A10"},
           {"replacedIdc", "2"}}},
        // iPhones keep no apps and choose no system or area.
        {&chosen,
         {.platform = ExchangePlatform::Ios},
         M{{"renewalType", "2"},
           {"padCodes", "PAD0003"},
           {"packageNames", ""},
           {"migratingDesktopIcon", "false"},
           {"replacedIdc", "3"}}},
    };
    for (const Case& c : kCases) {
        const api::ExchangeParameters parameters = ExchangeRequest(rows, *c.options, apps, c.choice);
        EXPECT_EQ(AsMap(parameters), c.expected);
        ASSERT_FALSE(parameters.empty());
        EXPECT_EQ(parameters.front().first, "renewalType");
        EXPECT_EQ(parameters.back().first, "replacedIdc");
    }
    EXPECT_TRUE(ExchangeRequest(ExchangeRows({}), none, apps, {}).empty());
}

} // namespace
