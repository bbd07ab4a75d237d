#include "base/Json.h"
#include "devices/model/MenuRules.h"
#include "devices/model/PadList.h"
#include "devices/model/PadLooks.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// A healthy device with those members changed.
PadInfo Pad(int id, std::string_view members = "{}") {
    PadInfo pad{.padCode = "PAD" + std::to_string(id), .userPadId = 1000 + id, .padId = id, .padGrade = "1"};
    pad.padStatus = 1;
    pad.enableStatus = pad.recoveryStatus = "1";
    base::ReadJson(base::ParseJson(members).value(), pad);
    return pad;
}

PadList ListOf(const std::vector<PadInfo>& pads, PadQuery query = {}) {
    PadList list;
    list.Restart(std::move(query));
    list.BeginPage();
    list.AddPage(pads, 1);
    return list;
}

std::vector<int> Ids(const PadList& list) {
    std::vector<int> ids;
    for (int index = 0; index < list.Count(); ++index)
        ids.push_back(list.At(index).padId);
    return ids;
}

TEST(PadList, APageCountsOnlyOnceItHasCome) {
    PadList list;
    EXPECT_EQ(list.BeginPage(), 1);
    EXPECT_EQ(list.BeginPage(), std::nullopt);
    list.AddPage({Pad(1), Pad(2)}, 3);
    EXPECT_EQ(list.BeginPage(), 2);
    list.FailPage();
    EXPECT_EQ(list.BeginPage(), 2);
    list.AddPage({Pad(2), Pad(3)}, 3);
    EXPECT_EQ(list.BeginPage(), 3);
    list.AddPage({}, 9);
    EXPECT_EQ(list.BeginPage(), std::nullopt);
    EXPECT_THAT(Ids(list), ElementsAre(1, 2, 3));
}

TEST(PadList, QueriesNarrowIt) {
    const std::vector pads{Pad(1, R"({"padName": "Work", "groupId": 2})"),
                           Pad(2, R"({"padStatus": 0, "groupId": 2})"),
                           Pad(3, R"({"maintStatus": 1})"),
                           Pad(4, R"({"maintStatus": 1, "enableStatus": "0"})"),
                           Pad(5, R"({"showStatus": 5})"),
                           Pad(16, R"({"bindStatus": 2})")};
    const std::pair<PadQuery, std::vector<int>> cases[] = {
        {{.status = StatusFilter::Online}, {1, 5, 16}},
        {{.status = StatusFilter::Expiring}, {5}},
        {{.status = StatusFilter::Faulty}, {2}},
        {{.status = StatusFilter::Maintenance}, {3}},
        {{.status = StatusFilter::Disabled}, {4}},
        {{.status = StatusFilter::Speed}, {16}},
        {{.groupId = 2}, {1, 2}},
        {{.text = "wOR"}, {1}},
        {{.text = "pad1"}, {1, 16}},
        {{.status = StatusFilter::Online, .groupId = 2}, {1}},
    };
    for (const auto& [query, ids] : cases)
        EXPECT_EQ(Ids(ListOf(pads, query)), ids);
}

TEST(PadList, SortsAndFindsNeighboursInThatOrder) {
    PadList list = ListOf({Pad(1, R"({"padName": "b", "expireTime": 5000000000})"),
                           Pad(2, R"({"padName": "ab", "expireTime": 9000000000, "padType": "IOS"})"),
                           Pad(3, R"({"padName": "a", "expireTime": 1})")});
    EXPECT_FALSE(list.SetSort(PadSort::Name));
    EXPECT_THAT(Ids(list), ElementsAre(1, 2, 3));
    list.SetSort(PadSort::LatestExpiry);
    EXPECT_THAT(Ids(list), ElementsAre(2, 1, 3));
    list.SetSort(PadSort::EarliestExpiry);
    EXPECT_THAT(Ids(list), ElementsAre(3, 1, 2));
    list.SetSort(PadSort::Name);
    EXPECT_THAT(Ids(list), ElementsAre(3, 2, 1));

    EXPECT_EQ(list.NextPadId(3, false), 1);
    EXPECT_EQ(list.NextPadId(1, true), 3);
    EXPECT_EQ(list.NextPadId(1, false), -1);
    EXPECT_EQ(list.NextPadId(7, true), -1);
}

TEST(PadList, TheSelectionHoldsOnlyWhatIsShown) {
    PadList list = ListOf({Pad(1), Pad(2), Pad(3, R"({"padStatus": 0})")}, {.status = StatusFilter::Online});
    list.SelectAll(true);
    EXPECT_THAT(list.Selection(), ElementsAre(1, 2));
    list.Update(Pad(1, R"({"padStatus": 0})"));
    list.Update(Pad(2, R"({"padId": 22})"));
    EXPECT_THAT(list.Selection(), ElementsAre(22));
}

TEST(PadList, AnUpdateSaysWhenTheCountersAreOutOfDate) {
    PadList list = ListOf({Pad(1), Pad(2)});
    const std::pair<PadInfo, bool> cases[] = {
        {Pad(1, R"({"padName": "工作机"})"), false},
        {Pad(1, R"({"maintStatus": 1})"), true},
        {Pad(1, R"({"maintStatus": 1, "remindSwitch": 1})"), false},
        {Pad(1), true},
        {Pad(2, R"({"bindStatus": 2})"), true},
        {Pad(2, R"({"bindStatus": 2, "padStatus": 0})"), true},
        {Pad(3, R"({"maintStatus": 1})"), false},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(list.Update(cases[i].first), cases[i].second) << "case " << i;
}

TEST(TileGrid, ColumnsShareTheWidthAndGapsBelongToNoTile) {
    const TileGrid grid{.count = 7, .width = 350, .tileWidth = 100, .tileHeight = 50, .gap = 10};
    EXPECT_EQ(grid.BoxOf(5), (GridBox{240, 60, 350, 110}));
    EXPECT_EQ(grid.Height(), 170);
    EXPECT_EQ(grid.Between(-4, 60), (IndexRange{0, 3}));
    EXPECT_EQ(grid.Between(50, 121), (IndexRange{3, 7}));
    EXPECT_EQ(grid.Between(900, 1000), (IndexRange{7, 7}));
    EXPECT_THAT(grid.Touching({115, 40, 245, 130}), ElementsAre(1, 2, 4, 5));
    EXPECT_EQ((TileGrid{.count = 2, .width = 20, .tileWidth = 100}).Columns(), 1);
}

TEST(PadLooks, TheFirstRuleThatMatchesWins) {
    const std::tuple<const char*, TileState, const char*> cases[] = {
        {"{}", TileState::Normal, "在线"},
        {R"({"showStatus": 5})", TileState::Normal, "即将到期"},
        {R"({"padStatus": 0})", TileState::Normal, "故障"},
        {R"({"depthRestartStatus": 1})", TileState::DeepRestart, "在线"},
        {R"({"enableStatus": "0", "depthRestartStatus": 1})", TileState::Disabled, "禁用"},
        {R"({"enableStatus": "0", "maintStatus": 1})", TileState::Maintenance, "禁用"},
        {R"({"maintStatus": 1, "isShowPadRenewalBtn": "1"})", TileState::Fault, "维护"},
        {R"({"showStatus": 6, "isShowPadRenewalBtn": "1"})", TileState::Lossless, "在线"},
        {R"({"showStatus": 7, "maintStatus": 1})", TileState::BuyOver, "维护"},
        {R"({"recoveryStatus": "0"})", TileState::Expired, "已到期"},
    };
    for (const auto& [members, tile, status] : cases) {
        EXPECT_EQ(TileStateOf(Pad(1, members)), tile) << members;
        EXPECT_EQ(StatusLookOf(Pad(1, members), false).text, status) << members;
    }
}

TEST(PadLooks, TimeLeftAndTypedNames) {
    EXPECT_EQ(TimeLeftText(Pad(1, R"({"expireTime": 90062000})"), 1000), "1天1小时");
    EXPECT_EQ(TimeLeftText(Pad(1, R"({"expireTime": 90062000, "grantEndTime": 6000, "padGrantStatus": "2"})"), 1000),
              "5秒");
    EXPECT_EQ(CleanTypedName("一二三四五六七八九"), "一二三四五六七八");
    EXPECT_EQ(CleanTypedName("工作！"), "工作");
    EXPECT_EQ(CleanTypedName("#"), "");
}

TEST(MenuRules, FollowTheDevice) {
    using enum PadCommand;
    struct Case {
        const char* members;
        bool gradeKnown;
        std::set<PadCommand> hidden;
        std::set<PadCommand> disabled;
    };
    const Case cases[] = {
        {"{}", true, {}, {}},
        {"{}", false, {Renew, RedBeans}, {}},
        {R"({"maintStatus": 1})", true, {}, {Play, Record, Restart, FactoryReset, Upload, NewDevice, Grant, Exchange}},
        {R"({"padGrantStatus": "2"})", true, {Upload, NewDevice, Renew, Upgrade}, {Rename}},
        {R"({"autoRenewal": true})", true, {Renew, Upgrade}, {}},
        {R"({"padGrade": "7"})", true, {Upgrade, RedBeans}, {}},
        {R"({"padGrade": "15"})", true, {Renew, Upgrade, RedBeans}, {}},
        {R"({"padType": "IOS"})", true, {RedBeans, Grant}, {}},
        {R"({"padType": "IOS", "padGrade": "5"})", true, {Upgrade, RedBeans, Grant}, {}},
    };
    for (const Case& test : cases) {
        std::map<MenuItemState, std::set<PadCommand>> items;
        for (int number = 0; number <= static_cast<int>(Exchange); ++number) {
            const auto command = static_cast<PadCommand>(number);
            items[MenuItemStateOf(command, Pad(1, test.members), test.gradeKnown)].insert(command);
        }
        EXPECT_EQ(items[MenuItemState::Hidden], test.hidden) << test.members;
        EXPECT_EQ(items[MenuItemState::Disabled], test.disabled) << test.members;
    }
}

TEST(MenuRules, MenusStayOnTheScreen) {
    constexpr GridBox kScreen{0, 0, 1000, 800};
    EXPECT_EQ(PlaceMenu(100, 100, 200, 500, kScreen), (GridBox{100, 100, 300, 600}));
    EXPECT_EQ(PlaceMenu(900, 700, 200, 500, kScreen), (GridBox{700, 200, 900, 700}));
    EXPECT_EQ(PlaceMenu(100, 400, 200, 500, kScreen), (GridBox{100, 300, 300, 800}));
    EXPECT_EQ(PlaceMenu(100, 400, 200, 900, kScreen), (GridBox{100, 0, 300, 800}));
    EXPECT_EQ(PlaceSubmenu({700, 0, 900, 500}, 150, 200, 400, kScreen), (GridBox{499, 0, 699, 150}));
}

} // namespace
