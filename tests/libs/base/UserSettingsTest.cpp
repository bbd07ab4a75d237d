/*
 * Checks how settings rows read back from their files, how hot keys are kept apart by user, and
 * how the start with Windows is read and written in the registry. The Settings tests act for user
 * 41: they put raw text under a row's section and key, then read it through prefs::Get or
 * prefs::IsDue, so that reading is tested apart from prefs::Set. What a read gives depends on
 * three states: no file or an empty one, a file without the key, and a file with a value that the
 * row may refuse. The AutoStart tests compare the prefs calls with values that they read and write
 * directly in the Run keys.
 */
#include "base/UserSettings.h"

#include "base/CurrentUser.h"
#include "base/Files.h"
#include "base/IniFile.h"
#include "base/Log.h"
#include "base/Registry.h"
#include "support/EmptyRegistry.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

// The stores whose files must still be absent after the rows have been read.
constexpr prefs::Store kStores[] = {prefs::Store::UserSystem, prefs::Store::GlobalSystem, prefs::Store::WindowsData,
                                    prefs::Store::KeySetting};
// Stands in as the section for rows whose place names none, which are the rows kept per device.
constexpr char kDevice[] = "PAD0001";

// Each test runs in a fresh copy of the program folder, and so starts without any of the files.
class Settings : public testing::Test {
protected:
    // The current user is set outside the fixture and HotKeysOfTwoUsersStayApart ends with none,
    // so each test has to choose its user again.
    Settings() { base::SetCurrentUser({41, "settings"}); }

    // As a member it is built before the constructor's body runs and destroyed after the test's
    // body has ended, so it covers both.
    const test::EmptyRegistry m_registry;

    // The file's own form of a value, as another version or a damaged write may have left it.
    static void Store(const prefs::Place& at, const std::string& text) {
        // A null section marks a device's row, which goes under kDevice. The assertion leaves only
        // this helper when it fails; the calling test goes on.
        ASSERT_TRUE(base::IniFile(prefs::PathOf(at.store)).SetText(at.section ? at.section : kDevice, at.key, text));
    }
};

} // namespace

// Reading must not create a file as a side effect, for the existence of the file itself changes
// what some rows answer.
TEST_F(Settings, WithoutAnyFileEveryRowReadsAsMissingAndNothingIsWritten) {
    // The expected answer depends on the row's type. A number gives its fileMissing value if it
    // has one, since no file exists here, and otherwise its missing value; a mark is due; the
    // types not named read as 0.
    const auto readsAsMissing = [](const prefs::AnyRow& any) {
        return std::visit(
            [](const auto* row) {
                using Row = std::remove_cvref_t<decltype(*row)>;
                // The choice has to be made at compile time: the branches use members and
                // overloads that fit one row type, and in a generic lambda the branches not taken
                // are not instantiated.
                if constexpr (std::is_same_v<Row, prefs::FlagRow>)
                    return prefs::Get(*row, kDevice) == row->missing;
                else if constexpr (std::is_same_v<Row, prefs::IntRow>)
                    return prefs::Get(*row, kDevice) == row->fileMissing.value_or(row->missing);
                else if constexpr (std::is_same_v<Row, prefs::TextRow>)
                    return prefs::Get(*row, kDevice) == row->missing;
                else if constexpr (std::is_same_v<Row, prefs::MarkRow>)
                    return prefs::IsDue(*row);
                else
                    return prefs::Get(*row) == 0;
            },
            any);
    };
    for (const prefs::AnyRow& row : prefs::AllRows()) {
        // The variant holds pointers to rows, so the returned reference points into the row itself
        // and stays valid after the visit.
        const prefs::Place& at = std::visit([](const auto* any) -> const prefs::Place& { return any->at; }, row);
        EXPECT_TRUE(readsAsMissing(row)) << at.section << " " << at.key;
    }
    // This comes after the loop over the rows, so a file created by any of those reads shows up
    // here.
    for (const prefs::Store store : kStores)
        EXPECT_FALSE(base::FileExists(prefs::PathOf(store))) << prefs::PathOf(store);

    // What the settings pages show a new user.
    EXPECT_EQ(prefs::Get(prefs::kExitProgram), prefs::CloseAction::HideToTray);
    EXPECT_EQ(prefs::Get(prefs::kQuality), prefs::Quality::Fast);
    EXPECT_EQ(prefs::Get(prefs::kViewMode), prefs::ViewMode::Tiles);
    EXPECT_EQ(prefs::Get(prefs::kSharedWidth), 480);
    EXPECT_EQ(prefs::Get(prefs::kSharedHeight), 853);

    // Once the file is there, a missing choice of what closing does means exit.
    ASSERT_TRUE(prefs::Set(prefs::kTopMost, true));
    // The write of kTopMost created the file that kExitProgram lies in too. Its own key is still
    // absent, but the answer moves from the fileMissing value, HideToTray, to the missing value,
    // Exit.
    EXPECT_EQ(prefs::Get(prefs::kExitProgram), prefs::CloseAction::Exit);
    EXPECT_TRUE(prefs::Get(prefs::kTopMost));
}

// Rows differ in what they do with a number out of range: some fall back to their missing value,
// others take the nearest bound.
TEST_F(Settings, AStoredValueReadsAsItsRowAllows) {
    struct Case {
        const prefs::IntRow& row;
        const char* stored;
        int expected;
    };
    // Get on a bare IntRow returns an int, so the enum values are turned into ints to be compared
    // with it.
    const auto number = [](auto value) { return static_cast<int>(value); };
    // kSyncDelayTime is clamped, 12000 to 9999 and -3 to 0, while 7 for kQuality falls back to
    // Fast instead of the nearest choice. The same text can be good for one row and bad for
    // another: -1 is a choice of its own for kExitProgram, but gives the missing value for
    // kViewMode.
    const Case cases[] = {
        {prefs::kQuality.row, "7", number(prefs::Quality::Fast)},
        {prefs::kQuality.row, "-1", number(prefs::Quality::Fast)},
        {prefs::kQuality.row, "4", number(prefs::Quality::Automatic)},
        {prefs::kScreen.row, "5", number(prefs::StartScreen::Landscape)},
        {prefs::kViewMode.row, "0", number(prefs::ViewMode::List)},
        {prefs::kViewMode.row, "-1", number(prefs::ViewMode::Tiles)},
        {prefs::kExitProgram.row, "-1", number(prefs::CloseAction::Neither)},
        {prefs::kSyncDelayTime, "12000", 9999},
        {prefs::kSyncDelayTime, "-3", 0},
        {prefs::kRankRowCnt, "0", -1},
        {prefs::kRankRowCnt, "8", 8},
        {prefs::kSharedWidth, "0", 480},
        {prefs::kSharedHeight, "2147483647", 853},
    };
    for (const auto& [row, stored, expected] : cases) {
        Store(row.at, stored);
        EXPECT_EQ(prefs::Get(row), expected) << row.at.key << "=" << stored;
    }
    // A play window's place beyond any desktop reads as never stored.
    for (const prefs::IntRow* row :
         {&prefs::kPlaceLeft, &prefs::kPlaceTop, &prefs::kPlaceWidth, &prefs::kPlaceHeight}) {
        Store(row->at, "-1500");
        // The row's own lower bound decides: where least is below 0, -1500 is a real position and
        // is kept, otherwise the missing value is expected.
        EXPECT_EQ(prefs::Get(*row, kDevice), row->least < 0 ? -1500 : row->missing) << row->at.key;
        Store(row->at, "2147483647");
        EXPECT_EQ(prefs::Get(*row, kDevice), row->missing) << row->at.key;
    }

    // A flag is 1 or 0; anything else is its missing value.
    Store(prefs::kInputLocal.at, "2");
    Store(prefs::kExpiredRemind.at, "-1");
    Store(prefs::kAutoRank.at, "0");
    // 2 and -1 give the missing values, which are false for kInputLocal and true for
    // kExpiredRemind. The 0 of kAutoRank is a valid value and must win over that row's missing
    // value, true.
    EXPECT_FALSE(prefs::Get(prefs::kInputLocal));
    EXPECT_TRUE(prefs::Get(prefs::kExpiredRemind));
    EXPECT_FALSE(prefs::Get(prefs::kAutoRank));

    // A mark is seen at 1 or above, and in the older form "true".
    Store(prefs::kInterfaceTabSeen.at, "0");
    Store(prefs::kPasteStepTipSeen.at, "true");
    Store(prefs::kArrangeSeen.at, "1");
    EXPECT_TRUE(prefs::IsDue(prefs::kInterfaceTabSeen));
    EXPECT_FALSE(prefs::IsDue(prefs::kPasteStepTipSeen));
    EXPECT_FALSE(prefs::IsDue(prefs::kArrangeSeen));
    // The mark must replace the stored 0, not only fill in an absent key.
    ASSERT_TRUE(prefs::MarkSeen(prefs::kInterfaceTabSeen));
    EXPECT_FALSE(prefs::IsDue(prefs::kInterfaceTabSeen));

    // A device's rows lie in its own section.
    ASSERT_TRUE(prefs::Set(prefs::kRightBarOpen, false, kDevice));
    EXPECT_FALSE(prefs::Get(prefs::kRightBarOpen, kDevice));
    EXPECT_TRUE(prefs::Get(prefs::kRightBarOpen, "PAD0002"));
    // Without a device there is no section for this row, so the write is refused instead of
    // landing in a shared place.
    EXPECT_FALSE(prefs::Set(prefs::kRightBarOpen, false));
}

TEST_F(Settings, AnEmptiedOrDamagedFileGivesDefaultsAndKeepsTheRest) {
    const test::TempFolder logs;
    TSLog::instance().Start({.folder = logs.Path(), .filePrefix = "settings"});
    const std::string path = prefs::PathOf(prefs::Store::UserSystem);

    // Nothing of the user's choices is left, as for a new user.
    ASSERT_TRUE(base::WriteFileSafe(path, ""));
    // An empty file counts as no file, so kExitProgram gives HideToTray again, and the reads leave
    // the file empty.
    EXPECT_TRUE(prefs::Get(prefs::kAutoRank));
    EXPECT_EQ(prefs::Get(prefs::kQuality), prefs::Quality::Fast);
    EXPECT_EQ(prefs::Get(prefs::kExitProgram), prefs::CloseAction::HideToTray);
    EXPECT_FALSE(prefs::HasFile(prefs::Store::UserSystem));
    EXPECT_EQ(base::ReadFileBytes(path), "");

    // Once written again, the file is an existing user's, who has not chosen what closing does.
    Store(prefs::kTopMost.at, "1");
    EXPECT_TRUE(prefs::HasFile(prefs::Store::UserSystem));
    EXPECT_EQ(prefs::Get(prefs::kExitProgram), prefs::CloseAction::Exit);

    // A line that is no entry, an unreadable value, a flag out of range and a cut end, among entries that still hold.
    Store(prefs::kQuality.row.at, "高清");
    Store(prefs::kNotifyIcon.at, "2");
    Store(prefs::kSaveWndPos.at, "-1");
    // The text has two bytes to a character, and the odd length of 19 ends the file in the middle
    // of one. The length must be passed, since a string built from the bare pointer would stop at
    // the first zero byte.
    ASSERT_TRUE(base::AppendToFile(path, std::string("\r\0g\0a\0r\0b\0a\0g\0e\0\r\0\n\0\x01", 19)));
    EXPECT_TRUE(prefs::Get(prefs::kTopMost));
    EXPECT_EQ(prefs::Get(prefs::kQuality), prefs::Quality::Fast);
    EXPECT_FALSE(prefs::Get(prefs::kNotifyIcon));
    EXPECT_FALSE(prefs::Get(prefs::kSaveWndPos));

    // A write into the damaged file must keep the entries that are still readable, here kTopMost.
    ASSERT_TRUE(prefs::Set(prefs::kPos, prefs::OpenPlace::Centred));
    EXPECT_TRUE(prefs::Get(prefs::kTopMost));
    EXPECT_EQ(prefs::Get(prefs::kPos), prefs::OpenPlace::Centred);

    // The log is flushed and stopped before its files are read, so that the lines from the reads
    // above are in them.
    TSLog::instance().Flush();
    TSLog::instance().Stop();
    std::string text;
    for (const std::string& name : base::ListFiles(logs.Path()))
        text += base::ReadFileBytes(logs.File(name)).value_or("");
    // AutoRank was the first row read while the file was empty. Messages name the store, the
    // section and the key, and the last check below makes sure that the full path is not among
    // them.
    EXPECT_THAT(text, testing::HasSubstr("user System.ini [System Settings] AutoRank: the file is empty"));
    EXPECT_THAT(text, testing::HasSubstr("user System.ini [System Settings] Quality: not a number"));
    EXPECT_THAT(text, testing::HasSubstr("user System.ini [System Settings] NotifyIcon: out of range"));
    // The stored form of an option that a layout lacks is no fault.
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("SaveWndPos")));
    EXPECT_THAT(text, testing::Not(testing::HasSubstr(prefs::PathOf(prefs::Store::UserSystem))));
}

TEST_F(Settings, HotKeysOfTwoUsersStayApart) {
    ASSERT_TRUE(prefs::WriteHotKeyValue(1, 3));
    base::SetCurrentUser({42, "other"});
    // User 42 must see no value at all here, not the 3 that user 41 has just stored.
    EXPECT_EQ(prefs::ReadHotKeyValue(1), std::nullopt);
    ASSERT_TRUE(prefs::WriteHotKeyValue(1, 6));
    base::SetCurrentUser({41, "settings"});
    EXPECT_EQ(prefs::ReadHotKeyValue(1), 3u);
    // Read past prefs, to pin down the stored form: the user's id is the last part of the key and
    // the hot key's number ends the value's name.
    EXPECT_EQ(
        base::RegistryKey::Open(HKEY_CURRENT_USER, R"(software\TessarunePro\UserHotKey\42)").ReadDword("GlobalHotKey1"),
        6u);

    // With no user set, a read gives nothing and a write is refused.
    base::SetCurrentUser({});
    EXPECT_EQ(prefs::ReadHotKeyValue(1), std::nullopt);
    EXPECT_FALSE(prefs::WriteHotKeyValue(1, 3));
}

TEST(AutoStart, IsTheUsersOwnQuotedRunValueAndReadsOlderForms) {
    const test::EmptyRegistry registry;
    // The spaces make the quotes matter, and the character outside ASCII tests the conversion to
    // and from the registry's wide strings.
    const std::string program = R"(C:\Program Files\Tessarune 云\TessarunePlayer.exe)";
    constexpr char kRun[] = R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Run)";
    const auto own = base::RegistryKey::Create(HKEY_CURRENT_USER, kRun);
    const auto machine = base::RegistryKey::Create(HKEY_LOCAL_MACHINE, kRun);
    EXPECT_FALSE(prefs::IsAutoStart(program));

    ASSERT_EQ(prefs::SetAutoStart(program, true), prefs::AutoStartWrite::Done);
    EXPECT_EQ(own.ReadString("TessarunePro"), '"' + program + '"');
    EXPECT_TRUE(prefs::IsAutoStart(program));
    // A Run value exists at this point, so the answer must come from the path in it and not from
    // its mere presence.
    EXPECT_FALSE(prefs::IsAutoStart(R"(C:\Other\TessarunePlayer.exe)"));

    struct Form {
        const base::RegistryKey& key;
        std::string value;
        bool on;
    };
    const Form forms[] = {{own, program, true},
                          {own, R"("c:\program files\tessarune 云\tessaruneplayer.exe")", true},
                          {own, "", false},
                          {machine, program, true}};
    // The order of the forms matters, as each write stays for the next. The empty value leaves the
    // user's key without a program, so in the last form only the machine's value can turn the
    // answer on.
    for (const auto& [key, value, on] : forms) {
        ASSERT_TRUE(key.WriteString("TessarunePro", value));
        EXPECT_EQ(prefs::IsAutoStart(program), on) << value;
    }

    // Turning it off has to clear the machine's value as well, for that value alone counts as on.
    ASSERT_EQ(prefs::SetAutoStart(program, false), prefs::AutoStartWrite::Done);
    EXPECT_EQ(own.ReadString("TessarunePro"), "");
    EXPECT_EQ(machine.ReadString("TessarunePro"), "");
    EXPECT_FALSE(prefs::IsAutoStart(program));
}

TEST(AutoStart, SaysWhenTheUsersRunKeyCannotBeOpened) {
    const test::EmptyRegistry registry;
    // A user key that is gone takes no key below it.
    HKEY gone = nullptr;
    // A key deleted while a handle to it is open leaves a handle under which nothing can be opened
    // or created. Putting it in place of HKEY_CURRENT_USER makes the Run key fail to open for this
    // process.
    ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, L"Gone", &gone), ERROR_SUCCESS);
    const base::UniqueKey goneKey(gone);
    ASSERT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, L"Gone"), ERROR_SUCCESS);
    ASSERT_EQ(RegOverridePredefKey(HKEY_CURRENT_USER, gone), ERROR_SUCCESS);

    // Turning off must report the refusal too, and not pass for done because there was nothing to
    // clear.
    for (const bool on : {true, false})
        EXPECT_EQ(prefs::SetAutoStart(R"(C:\Tessarune\TessarunePlayer.exe)", on), prefs::AutoStartWrite::KeyRefused);
}
