/*
 * Covers the settings pages in two halves. The first checks pure rules with tables of input and
 * result: toolbar order, drop cells, linked sizes, corrected edits and the order of computers. The
 * second stores options, permissions and hot keys for a test user in an empty registry, and uses a
 * rival window to find out which keys are really registered. Hot keys depend on order: they must
 * be loaded for a window before they are applied, and are released before that window goes.
 */
#include "base/CurrentUser.h"
#include "base/Registry.h"
#include "settings/MachineOrder.h"
#include "settings/common/CommonOptions.h"
#include "settings/common/HotKeyBindings.h"
#include "settings/interface/SizeLink.h"
#include "settings/interface/ToolbarOrder.h"
#include "settings/sync/SyncRules.h"
#include "support/EmptyRegistry.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Completes a beginning with the missing ids from 0 to 14 in ascending order: Ids({14, 2}) is 14,
// 2, 0, 1, 3 and so on up to 13.
std::vector<int> Ids(std::initializer_list<int> first) {
    std::vector<int> order(first);
    for (int id = 0; id < 15; ++id) {
        if (std::ranges::find(order, id) == order.end())
            order.push_back(id);
    }
    return order;
}

} // namespace

TEST(ToolbarOrder, KeepsTheStoredIdsUpToTheFirstBadOneAndCompletesTheRest) {
    // An empty setting gives the default order, but one that is bad from its first id gives plain
    // ascending order. In "3,3,5," the repeated 3 ends the reading, so 5 is not taken from the
    // text and only fills its ordinary place. 15 is one past the last id.
    const struct {
        const char* setting;
        std::vector<int> order;
    } cases[] = {
        {"", {0, 1, 2, 6, 3, 12, 11, 13, 4, 5, 14, 7, 10, 9, 8}},
        {"3,3,5,", Ids({3})},
        {"14,2,", Ids({14, 2})},
        {"4,15,1,", Ids({4})},
        {"6,x,2,", Ids({6})},
        {"-1,2,", Ids({})},
    };
    for (const auto& [setting, order] : cases)
        EXPECT_EQ(settings::ReadToolbarOrder(setting), order) << setting;

    const std::vector<int> order = settings::ReadToolbarOrder("");
    EXPECT_EQ(settings::FormatToolbarOrder(order), "0,1,2,6,3,12,11,13,4,5,14,7,10,9,8,");
    EXPECT_EQ(settings::ReadToolbarOrder(settings::FormatToolbarOrder(Ids({9, 4}))), Ids({9, 4}));
}

TEST(ToolbarOrder, ADropLandsInTheCellUnderThePointer) {
    // The point (420, 60) falls in column (420 - 5) / 60 = 6 and row 60 / 56 = 1, so the cell is 7
    // + 6 = 13. The point (70, 120) would be cell 15, past the last tool, and becomes 14. Left of
    // the margin, right of the seventh column or above the grid there is no target.
    const settings::ToolGrid grid{.columns = 7, .cell = 60, .rowHeight = 56, .margin = 5, .count = 15};
    const struct {
        int x, y;
        std::optional<int> target;
    } cases[] = {
        {10, 10, 0},
        {70, 10, 1},
        {10, 60, 7},
        {420, 60, 13},
        {70, 120, 14},
        {10, 500, 14},
        {2, 10, std::nullopt},
        {430, 10, std::nullopt},
        {10, -3, std::nullopt},
    };
    for (const auto& [x, y, target] : cases)
        EXPECT_EQ(settings::DropTarget(grid, x, y), target) << x << "," << y;
}

TEST(SizeLink, HeightFollowsWidthAtSixteenToNineWithinFourDigits) {
    using settings::PlaySize;
    // Results are rounded to the nearest whole number: 480 * 16 / 9 = 853.3 gives 853, and back
    // again 853 * 9 / 16 = 479.8 gives 480.
    EXPECT_EQ(settings::LinkToWidth(480, false), (PlaySize{480, 853}));
    EXPECT_EQ(settings::LinkToWidth(900, false), (PlaySize{900, 1600}));
    EXPECT_EQ(settings::LinkToHeight(853), (PlaySize{480, 853}));
    EXPECT_EQ(settings::LinkToHeight(1600), (PlaySize{900, 1600}));
    // Too wide: capped while typing, the largest linked size once the edit is left.
    EXPECT_EQ(settings::LinkToWidth(5700, false), (PlaySize{5700, 9999}));
    // 5700 would need a height of 10133, which is over four digits. From the cap, 9999 * 9 / 16 =
    // 5624.4 gives the width 5624.
    EXPECT_EQ(settings::LinkToWidth(5700, true), (PlaySize{5624, 9999}));
    // Link works from the width and ignores the height it is given, so 300 has no influence on the
    // results.
    EXPECT_EQ(settings::Link({5700, 300}), (PlaySize{5624, 9999}));
    EXPECT_EQ(settings::Link({9999, 300}), (PlaySize{5624, 9999}));
    EXPECT_EQ(settings::Link({720, 300}), (PlaySize{720, 1280}));
}

TEST(SyncRules, EditsAreBroughtIntoTheirRanges) {
    EXPECT_EQ(settings::CorrectDelayText("12345"), "9999");
    EXPECT_EQ(settings::CorrectDelayText("120"), "120");
    EXPECT_EQ(settings::CompleteDelayText(""), "0");
    // An empty edit takes the second argument, or 3 if that is empty too. Anything typed is held
    // between 1 and 8, including a number too large for an int.
    EXPECT_EQ(settings::CorrectRowCountText("", ""), "3");
    EXPECT_EQ(settings::CorrectRowCountText("", "5"), "5");
    EXPECT_EQ(settings::CorrectRowCountText("0", "5"), "1");
    EXPECT_EQ(settings::CorrectRowCountText("9", "5"), "8");
    EXPECT_EQ(settings::CorrectRowCountText("99999999999", "5"), "8");
}

TEST(MachineOrder, ThisComputerComesFirstOnceAndTheOthersByTheirLastLogin) {
    // Both computers that appear twice keep the entry of their later login. Times compare as
    // numbers: as text, "50" would come after "300" and the older name would win. HERE leads
    // although its 200 is the lowest of the three that remain.
    const std::vector<LoginDeviceInfo> machines{
        {"旧本机", "HERE", "100", 0}, {"甲", "A", "300", 0},  {"本机", "HERE", "200", 0},
        {"乙", "B", "400", 1},        {"甲旧", "A", "50", 0},
    };
    std::vector<std::string> names;
    for (const LoginDeviceInfo& machine : settings::OrderMachines(machines, "HERE"))
        names.push_back(machine.machineName);
    EXPECT_THAT(names, ElementsAre("本机", "乙", "甲"));
}

class SettingsStore : public testing::Test {
protected:
    // The user id is part of the registry path that the hot-key test opens below, so the two must
    // agree on 77.
    SettingsStore() { base::SetCurrentUser({77, "settings"}); }
    ~SettingsStore() override { base::SetCurrentUser({}); }

    const test::EmptyRegistry m_registry;
};

TEST_F(SettingsStore, ANewUserIsOfferedTheTrayAndOnlyTheSaveGrantsPermissions) {
    EXPECT_TRUE(settings::LoadCommonOptions().closeToTray);
    settings::CommonOptions options = settings::LoadCommonOptions();
    options.topMost = true;
    options.saveWndPos = true;
    ASSERT_TRUE(settings::SaveCommonOptions(options));
    EXPECT_EQ(settings::LoadCommonOptions(), options);
    EXPECT_TRUE(prefs::Get(prefs::kSaveWndPos));
    EXPECT_EQ(prefs::Get(prefs::kExitProgram), prefs::CloseAction::HideToTray);
    // Saving the common options must not grant anything by the way: the permissions still equal
    // the defaults.
    EXPECT_EQ(settings::LoadPermissions(), settings::Permissions{});

    ASSERT_TRUE(settings::SavePermissions({.camera = true, .microphone = true}));
    EXPECT_FALSE(prefs::Get(prefs::kCameraAskAgain));
    // Withdrawing a permission that was granted makes the client ask for it again; while it is
    // granted, the flag stays off.
    ASSERT_TRUE(settings::SavePermissions({.camera = false, .microphone = true}));
    EXPECT_TRUE(prefs::Get(prefs::kCameraAskAgain));
    EXPECT_EQ(settings::LoadPermissions(), (settings::Permissions{.camera = false, .microphone = true}));
}

class HotKeyFields : public SettingsStore {
protected:
    // A window that is never shown is enough, since it serves only as the owner of registered hot
    // keys.
    static base::UniqueWindow NewWindow() {
        return base::UniqueWindow(CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
    }

    const base::UniqueWindow m_window = NewWindow();
};

TEST_F(HotKeyFields, FieldKeysBecomeRegistrationsAndABareKeyGetsCtrl) {
    using ui::HotKey;
    EXPECT_EQ(settings::CompleteHotKey({'A', 0}), (HotKey{'A', HotKey::kCtrl}));
    EXPECT_EQ(settings::CompleteHotKey({VK_F1, 0}), (HotKey{VK_F1, HotKey::kCtrl}));
    EXPECT_EQ(settings::CompleteHotKey({'A', HotKey::kAlt}), (HotKey{'A', HotKey::kAlt}));
    EXPECT_EQ(settings::CompleteHotKey({}), HotKey{});
    const HotKey ctrlAltK{'K', HotKey::kCtrl | HotKey::kAlt};
    // The edit field and the system use different modifier flags, so a key is converted on the way
    // to registration and back again for display.
    EXPECT_EQ(settings::ToBinding(ctrlAltK), (util::HotKeyBinding{MOD_CONTROL | MOD_ALT, 'K'}));
    EXPECT_EQ(settings::ToBinding({'S', HotKey::kShift}).modifiers, UINT{MOD_SHIFT});
    EXPECT_EQ(settings::ToFieldKey(settings::ToBinding(ctrlAltK)), ctrlAltK);
}

TEST_F(HotKeyFields, AKeyHeldElsewhereStopsTheSaveAndKeepsTheFormerBindingUnlessAnEarlierRowTookIt) {
    using ui::HotKey;
    ASSERT_TRUE(util::HotKeyManger::SaveUserHotKey(util::HotKeyKind::Boss, {MOD_CONTROL, 'B'}));
    ASSERT_TRUE(util::HotKeyManger::SaveUserHotKey(util::HotKeyKind::Screenshot, {MOD_CONTROL | MOD_ALT, 'S'}));
    util::HotKeyManger::instance().LoadUserHotKeys(m_window.get());
    const base::UniqueWindow rival = NewWindow();
    // A key combination can be registered once in the whole session, so from here on Ctrl + Q is
    // refused to the client.
    ASSERT_TRUE(RegisterHotKey(rival.get(), 1, MOD_CONTROL, 'Q'));
    const util::HotKeyManger& manager = util::HotKeyManger::instance();
    const auto stored = base::RegistryKey::Open(HKEY_CURRENT_USER, R"(software\TessarunePro\UserHotKey\77)");

    // The boss row takes a new key; the screenshot row asks for the key held elsewhere and keeps its own.
    const std::array<HotKey, 4> keys{HotKey{'A', HotKey::kCtrl}, HotKey{'Q', HotKey::kCtrl}, HotKey{'P', HotKey::kCtrl},
                                     HotKey{}};
    auto refusal = settings::ApplyHotKeys(m_window.get(), keys, true);
    ASSERT_TRUE(refusal);
    // Rows count from 0, so 1 is the screenshot row. Row 0 had been applied by then and stays
    // applied, while rows 2 and 3 were not reached.
    EXPECT_EQ(refusal->row, 1u);
    EXPECT_TRUE(refusal->conflict);
    EXPECT_EQ(refusal->message, "存在热键冲突，无法保存");
    // Each row owns two numbered values, the modifiers before the key: 1 and 2 belong to the boss
    // row, 4 is the screenshot key and 8 the key of the last row.
    EXPECT_EQ(stored.ReadDword("GlobalHotKey1"), UINT{MOD_CONTROL});
    EXPECT_EQ(stored.ReadDword("GlobalHotKey2"), UINT{'A'});
    EXPECT_EQ(stored.ReadDword("GlobalHotKey4"), UINT{'S'});
    // The former screenshot key still works, and the later rows were not touched.
    EXPECT_EQ(manager.GetKeyText(util::HotKeyKind::Screenshot), "Ctrl + Alt + S");
    EXPECT_EQ(manager.GetKeyText(util::HotKeyKind::PreviousDevice), "Ctrl + Up");
    // The rival's failure is the proof that the boss row's new key is registered and not merely
    // stored.
    EXPECT_FALSE(RegisterHotKey(rival.get(), 2, MOD_CONTROL, 'A'));

    // The screenshot key moves to the boss row as the screenshot row is refused: the boss row has it, and the
    // screenshot row is left with no key rather than dead with a copy of the boss row's.
    const std::array<HotKey, 4> moved{HotKey{'S', HotKey::kCtrl | HotKey::kAlt}, HotKey{'Q', HotKey::kCtrl},
                                      HotKey{'P', HotKey::kCtrl}, HotKey{}};
    refusal = settings::ApplyHotKeys(m_window.get(), moved, true);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->row, 1u);
    EXPECT_EQ(stored.ReadDword("GlobalHotKey1"), UINT{MOD_CONTROL | MOD_ALT});
    EXPECT_EQ(stored.ReadDword("GlobalHotKey2"), UINT{'S'});
    EXPECT_EQ(settings::LoadHotKeys()[1], HotKey{});
    EXPECT_EQ(manager.GetKeyText(util::HotKeyKind::Boss), "Ctrl + Alt + S");
    EXPECT_EQ(manager.GetKeyText(util::HotKeyKind::PreviousDevice), "Ctrl + Up");
    EXPECT_EQ(settings::LoadHotKeys()[2], (HotKey{VK_UP, HotKey::kCtrl}));

    // Without the reminder it is stored anyway, and the empty field clears its kind.
    EXPECT_FALSE(settings::ApplyHotKeys(m_window.get(), keys, false));
    EXPECT_EQ(stored.ReadDword("GlobalHotKey4"), UINT{'Q'});
    EXPECT_EQ(stored.ReadDword("GlobalHotKey8"), 0u);
    EXPECT_EQ(settings::LoadHotKeys()[2], (HotKey{'P', HotKey::kCtrl}));
    EXPECT_EQ(settings::LoadHotKeys()[3], HotKey{});
    // The manager is shared by the whole process, so its registrations have to be released while
    // this test's window still exists.
    util::HotKeyManger::instance().UnregisterAll(m_window.get());
}

TEST_F(HotKeyFields, TwoRowsSwapTheirKeysAndAKeyMovesToAnEarlierRow) {
    using ui::HotKey;
    util::HotKeyManger::instance().LoadUserHotKeys(m_window.get());
    const HotKey up = settings::LoadHotKeys()[2];
    ASSERT_NE(up, HotKey{});
    // Row 0 asks for the key that row 2 holds at that moment. Registering row by row without first
    // releasing it would make the client collide with itself.
    const std::array<HotKey, 4> moved{up, HotKey{'A', HotKey::kCtrl}, HotKey{'P', HotKey::kCtrl}, HotKey{}};
    EXPECT_FALSE(settings::ApplyHotKeys(m_window.get(), moved, true));
    // Now rows 0 and 2 exchange keys, so each asks for one that the other holds, while row 1 keeps
    // its own.
    const std::array<HotKey, 4> swapped{HotKey{'P', HotKey::kCtrl}, HotKey{'A', HotKey::kCtrl}, up, HotKey{}};
    EXPECT_FALSE(settings::ApplyHotKeys(m_window.get(), swapped, true));
    EXPECT_EQ(settings::LoadHotKeys()[0], (HotKey{'P', HotKey::kCtrl}));
    EXPECT_EQ(settings::LoadHotKeys()[2], up);
    // Each is held by the client, as registered.
    const base::UniqueWindow rival = NewWindow();
    EXPECT_FALSE(RegisterHotKey(rival.get(), 1, MOD_CONTROL, 'P'));
    EXPECT_FALSE(RegisterHotKey(rival.get(), 2, settings::ToBinding(up).modifiers, settings::ToBinding(up).key));
    util::HotKeyManger::instance().UnregisterAll(m_window.get());
}
