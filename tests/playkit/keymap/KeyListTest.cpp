#include "base/CurrentUser.h"
#include "base/IniFile.h"
#include "base/Path.h"
#include "keymap/KeyDataManager.h"
#include "keymap/KeyGeometry.h"
#include "keymap/KeyLayout.h"
#include "keymap/KeyNames.h"

#include <gtest/gtest.h>

using namespace playkit;

namespace {

MappedKey Single(int code, int x, int y) {
    return {code, {.type = KeyType::Single, .point = {x, y}}};
}

MappedKey PadKey(int code, int letter, PadDirection direction, bool landscape = true) {
    return {code,
            {.type = KeyType::Pad,
             .centre = {200, 700},
             .radius = 120,
             .savedLandscape = landscape,
             .direction = direction,
             .letter = letter}};
}

} // namespace

TEST(KeyList, WritesTheServiceFormatAndReadsItBack) {
    EXPECT_EQ(WriteKeyList({Single('W', 500, 500)}),
              "[{\"coordinates\":[{\"x\":500,\"y\":500}],\"key\":87,\"type\":1}]\n");
    EXPECT_EQ(WriteKeyList({}), "[]\n");

    const std::vector<MappedKey> keys{PadKey('W', 'W', PadDirection::Up), PadKey('A', 'A', PadDirection::Left),
                                      Single(121, 0, 1000)};
    EXPECT_EQ(ParseKeyList(WriteKeyList(keys)), keys);
    EXPECT_EQ(ParseKeyList(R"({"userPadId":7,"keys":)" + WriteKeyList(keys) + "}"), keys);
}

TEST(KeyList, ADamagedListGivesTheKeysThatSurvive) {
    const struct {
        const char* text;
        size_t kept;
    } cases[] = {
        {"not json {", 0},
        {R"({"keys":"none"})", 0},
        {R"([{"key":"81","type":1,"coordinates":[{"x":10,"y":20},{"x":1,"y":1}]}])", 1}, // numeric text is a code
        {R"([{"key":81,"type":3,"coordinates":[{"x":1,"y":1}]},{"key":69,"type":1,"coordinates":[{"x":1,"y":1}]}])", 1},
        {R"([{"key":87,"type":2,"coordinates":[{"x":120,"y":87},{"x":1,"y":1}]}])", 0}, // a pad needs three
        {R"([{"key":87,"type":2,"coordinates":[{"x":120,"y":87},{"x":1,"y":1},{"x":1,"y":9}]}])", 0},
        {R"([{"key":81,"type":1,"coordinates":[]},{"key":81,"type":1}, 5, null])", 0},
        {R"([{"key":"Q","type":1,"coordinates":[{"x":1,"y":1}]},{"key":-3,"type":1,"coordinates":[{"x":1,"y":1}]}])",
         0},
    };
    for (const auto& [text, kept] : cases)
        EXPECT_EQ(ParseKeyList(text).size(), kept) << text;

    const auto outside = ParseKeyList(R"([{"key":81,"type":1,"coordinates":[{"x":-50,"y":99999}]}])");
    ASSERT_EQ(outside.size(), 1u);
    EXPECT_EQ(outside[0].entry.point, (player::Point{0, 1000})) << "points stay on the picture";
}

TEST(KeyNames, NamesAndCodesGoBothWays) {
    const struct {
        std::string name;
        int code;
    } table[] = {{"↑", 38},    {"↓", 40},    {"←", 37}, {"→", 39}, {"F1", 112},
                 {"F10", 121}, {"F12", 123}, {"Q", 81}, {"7", 55}};
    for (const auto& [name, code] : table) {
        EXPECT_EQ(CodeOf(name), code) << name;
        EXPECT_EQ(NameOf(code), name) << code;
    }
    EXPECT_EQ(CodeOf(""), kNoKeyCode);
    EXPECT_EQ(CodeOf("键"), kNoKeyCode);
    EXPECT_EQ(EditorNameOf('A'), "A");
    EXPECT_EQ(EditorNameOf(122), "F11");
    EXPECT_EQ(EditorNameOf(0x10), std::nullopt) << "Shift alone names nothing";
    EXPECT_EQ(EditorNameOf(0xBA), std::nullopt) << "a press of it could never be matched";
}

TEST(KeyData, HeldDirectionsCombine) {
    // Up, left, down, right held.
    const struct {
        bool w, a, s, d;
        PadPush push;
    } table[] = {
        {0, 0, 0, 0, PadPush::None},    {1, 0, 0, 0, PadPush::Up},       {0, 1, 0, 0, PadPush::Left},
        {0, 0, 1, 0, PadPush::Down},    {0, 0, 0, 1, PadPush::Right},    {1, 1, 0, 0, PadPush::UpLeft},
        {1, 0, 0, 1, PadPush::UpRight}, {0, 1, 1, 0, PadPush::LeftDown}, {0, 0, 1, 1, PadPush::DownRight},
        {1, 0, 1, 0, PadPush::None},    {0, 1, 0, 1, PadPush::None},     {1, 1, 1, 0, PadPush::Left},
        {1, 1, 0, 1, PadPush::Up},      {1, 0, 1, 1, PadPush::Right},    {0, 1, 1, 1, PadPush::Down},
        {1, 1, 1, 1, PadPush::None},
    };
    for (const auto& [w, a, s, d, push] : table)
        EXPECT_EQ(CombinePadPush(w, a, s, d), push) << w << a << s << d;
}

TEST(KeyData, TheFirstEntryOfACodeWins) {
    KeyDataManager data;
    const std::vector<MappedKey> list{Single('Q', 10, 10), PadKey('W', 'W', PadDirection::Up)};
    for (int load = 0; load < 2; ++load) {
        for (const MappedKey& key : list)
            data.Add(key);
    }
    data.Add(Single('W', 900, 900));
    EXPECT_EQ(data.Find('Q'), list[0].entry);
    EXPECT_EQ(data.Find('W'), list[1].entry);
    EXPECT_EQ(data.Find('E').type, KeyType::None);
    EXPECT_EQ(data.GetCrossKeyPt({'W', 'Q'}), PadPush::Up);
}

TEST(KeyData, TheSwitchIsKeptPerDevice) {
    base::SetCurrentUser({9, "key user"});
    const base::IniFile file(util::Path::GetKeySettingIniPath());
    const struct {
        const char* padCode;
        const char* stored; // null for none
        bool on;
    } cases[] = {{"PAD_ON", "1", true},
                 {"PAD_ZERO", "0", false},
                 {"PAD_BELOW", "-3", false},
                 {"PAD_WORD", "on", false},
                 {"PAD_NONE", nullptr, false}};
    for (const auto& [padCode, stored, on] : cases) {
        if (stored) {
            ASSERT_TRUE(file.SetText(padCode, "GameKeySetting", stored));
        }
        KeyDataManager data;
        data.Init(padCode);
        EXPECT_EQ(data.IsEnabled(), on) << padCode;
    }

    KeyDataManager data;
    data.Init("PAD_NEW");
    data.SetEnabled(true);
    EXPECT_TRUE(data.Save());
    KeyDataManager again;
    again.Init("PAD_NEW");
    EXPECT_TRUE(again.IsEnabled());
    EXPECT_FALSE(KeyDataManager().Save()) << "no device, nowhere to keep it";
}

// A point kept in thousandths lies on the same spot of the device in a landscape and in a portrait picture.
TEST(KeyGeometryTest, ASpotStaysOnTheDeviceWhenTheWindowTurns) {
    const player::Size device{720, 1280};
    const player::Size landscape{1280, 720};
    for (const player::Point permille : {player::Point{0, 0}, {500, 500}, {250, 100}, {999, 1}, {1000, 1000}}) {
        const player::Point lying = PermilleToPicture(permille, landscape, true);
        const player::Point standing = PermilleToPicture(permille, device, false);
        const player::Point fromLying = player::RotatePoint(lying, device, landscape, 90);
        EXPECT_NEAR(fromLying.x, standing.x, 1) << permille.x << "," << permille.y;
        EXPECT_NEAR(fromLying.y, standing.y, 1) << permille.x << "," << permille.y;
        const player::Point back = PictureToPermille(standing, device, false);
        EXPECT_NEAR(back.x, permille.x, 1);
        EXPECT_NEAR(back.y, permille.y, 1);
    }
    EXPECT_EQ(PictureToPermille({-40, 2000}, {100, 100}, true), (player::Point{0, 1000})) << "kept on the picture";
}

TEST(KeyLayoutTest, RefusesTheThirtyFirstKeyFromAListAndFromTheUser) {
    std::vector<MappedKey> list;
    for (int code = 'A'; code < 'A' + 26; ++code)
        list.push_back(Single(code, 10, 10));
    for (int code = '0'; code < '0' + 10; ++code)
        list.push_back(Single(code, 10, 10));
    KeyLayout layout;
    layout.Load(list);
    EXPECT_EQ(layout.Singles().size(), KeyLayout::kMaxSingles);
    EXPECT_EQ(layout.AddSingle({1, 1}), nullptr);
    layout.RemoveSingle(layout.Singles()[3].id);
    EXPECT_NE(layout.AddSingle({1, 1}), nullptr);
    EXPECT_FALSE(layout.CanAddSingle());
}

TEST(KeyLayoutTest, ClashingNamesAreNotSaved) {
    KeyLayout layout;
    layout.AddSingle({100, 100}, "Q");
    const int second = layout.AddSingle({200, 200}, "Q")->id;
    EXPECT_EQ(layout.Conflicts(), std::set<std::string>{"Q"});
    EXPECT_EQ(layout.Build(true), std::nullopt);

    layout.Single(second)->name = "E";
    layout.AddPad({500, 500}, 150, true);
    layout.Pad()->Button('D')->name = "E";
    EXPECT_EQ(layout.Conflicts(), std::set<std::string>{"E"});
    layout.Pad()->Button('D')->name = "↓";
    layout.AddSingle({300, 300});
    const auto saved = layout.Build(true);
    ASSERT_TRUE(saved);
    EXPECT_EQ(WriteKeyList(*saved),
              "[{\"coordinates\":[{\"x\":150,\"y\":87},{\"x\":500,\"y\":500},{\"x\":1,\"y\":3}],\"key\":87,\"type\":2},"
              "{\"coordinates\":[{\"x\":150,\"y\":65},{\"x\":500,\"y\":500},{\"x\":1,\"y\":1}],\"key\":65,\"type\":2},"
              "{\"coordinates\":[{\"x\":150,\"y\":83},{\"x\":500,\"y\":500},{\"x\":1,\"y\":4}],\"key\":83,\"type\":2},"
              "{\"coordinates\":[{\"x\":150,\"y\":68},{\"x\":500,\"y\":500},{\"x\":1,\"y\":2}],\"key\":40,\"type\":2},"
              "{\"coordinates\":[{\"x\":100,\"y\":100}],\"key\":81,\"type\":1},"
              "{\"coordinates\":[{\"x\":200,\"y\":200}],\"key\":69,\"type\":1}]\n")
        << "the unnamed key is left out";
    EXPECT_EQ(WriteKeyList(*KeyLayout().Build(false)), "[]\n");
}

TEST(KeyLayoutTest, APadSavedInLandscapeAndResavedInPortraitKeepsItsDirectionsOnTheDevice) {
    KeyLayout layout;
    layout.Load({PadKey('W', 'W', PadDirection::Up), PadKey('A', 'A', PadDirection::Left),
                 PadKey('S', 'S', PadDirection::Down)});
    ASSERT_NE(layout.Pad(), nullptr);
    EXPECT_EQ(layout.Pad()->Button('D')->name, "D") << "a button missing from the list gets its own key";

    const auto resaved = layout.Build(false);
    ASSERT_TRUE(resaved);
    std::map<int, PadDirection> directions;
    for (const auto& [code, entry] : *resaved) {
        EXPECT_FALSE(entry.savedLandscape);
        directions[code] = entry.direction;
    }
    // Landscape's up is portrait's right: the pad still pushes the same way across the device's screen.
    EXPECT_EQ(directions['W'], PadDirection::Right);
    EXPECT_EQ(directions['A'], PadDirection::Up);
    EXPECT_EQ(directions['S'], PadDirection::Left);
    EXPECT_EQ(directions['D'], PadDirection::Down);
}
