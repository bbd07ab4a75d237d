// Every preference of the client and the play windows, one row each: which file holds it, under which section and
// key, what it may hold and what it reads as when it is missing. The client and the play library read the same rows,
// so that what one writes the other reads. Any thread; each call goes to the file or the registry at once.
//
// A read writes nothing, save that base::IniFile takes over, once, a file that an older version left in the system's
// code page. A value that its row cannot take reads as the row's missing value (or its `outside` value),
// and is logged once. An emptied file counts as one that does not exist. docs/settings.md lists the table.
#pragma once

#include "base/IniFile.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace prefs {

enum class Store {
    UserSystem,   // the logged-in user's "System.ini"
    GlobalSystem, // the "System.ini" that all users share
    WindowsData,  // the user's "WindowsData.ini": play-window places and the shared size
    KeySetting,   // the user's "keySetting.ini": key mapping per device
};

// A section of null is named by the caller: the device's code.
struct Place {
    Store store;
    const char* section;
    const char* key;
};

// Stored as 1 or 0. Any other value reads as missing, and is logged unless it is the -1 of an option that a
// layout lacks.
struct FlagRow {
    Place at;
    bool missing;
};

// Decimal text. A value outside least..most reads as `outside` (the missing value unless given), or is brought to
// the nearer end when `clamp`. The missing value itself may lie outside, to say "never set".
struct IntRow {
    Place at;
    int least = std::numeric_limits<int>::min();
    int most = std::numeric_limits<int>::max();
    int missing = -1;
    // When the whole file does not exist; the missing value unless given.
    std::optional<int> fileMissing{};
    std::optional<int> outside{};
    bool clamp = false;
};

// An integer row whose values are those of an enumeration.
template <class Choice>
struct ChoiceRow {
    IntRow row;
};

struct TextRow {
    Place at;
    const char* missing = "";
};

// A new feature's mark: due until it is written as seen ("1"). Due when the file does not exist or the value is
// below 1; "true", an older form, reads as seen.
struct MarkRow {
    Place at;
};

// Seconds since 1970; 0 when missing.
struct StampRow {
    Place at;
};

// ---- The user's "System.ini" -----------------------------------------------------------------------------------

inline constexpr char kSystemSettings[] = "System Settings";

// The main panel: in front of other windows, an icon in the notification area, the play windows' places kept.
inline constexpr FlagRow kTopMost{{Store::UserSystem, kSystemSettings, "TopMost"}, false};
inline constexpr FlagRow kNotifyIcon{{Store::UserSystem, kSystemSettings, "NotifyIcon"}, false};
inline constexpr FlagRow kSaveWndPos{{Store::UserSystem, kSystemSettings, "SaveWndPos"}, false};

// What closing the main panel does. A new user, who has no file yet, is offered the notification area.
enum class CloseAction { Neither = -1, HideToTray = 0, Exit = 1 };
inline constexpr ChoiceRow<CloseAction> kExitProgram{{.at = {Store::UserSystem, kSystemSettings, "ExitProgram"},
                                                      .least = -1,
                                                      .most = 1,
                                                      .missing = 1,
                                                      .fileMissing = 0}};

inline constexpr FlagRow kExpiredRemind{{Store::UserSystem, kSystemSettings, "ExpiredRemind"}, true};
// Warn when a hot key is held by another program.
inline constexpr FlagRow kHotKeyRemind{{Store::UserSystem, kSystemSettings, "HotKeyRemind"}, true};

// How the device centre shows the devices.
enum class ViewMode { List = 0, Tiles = 1 };
inline constexpr ChoiceRow<ViewMode> kViewMode{
    {.at = {Store::UserSystem, kSystemSettings, "ViewMode"}, .least = 0, .most = 1, .missing = 1}};

// Text is typed with this computer's input method and sent to the device whole.
inline constexpr FlagRow kInputLocal{{Store::UserSystem, kSystemSettings, "InputLocal"}, false};
// Once set, the camera window offers the list of cameras again instead of the remembered one.
inline constexpr FlagRow kCameraAskAgain{{Store::UserSystem, kSystemSettings, "close"}, false};

// The play windows' picture quality, as the settings list orders it.
enum class Quality { High = 0, Normal = 1, Fast = 2, UltraFast = 3, Automatic = 4 };
inline constexpr ChoiceRow<Quality> kQuality{
    {.at = {Store::UserSystem, kSystemSettings, "Quality"}, .least = 0, .most = 4, .missing = 2}};

// How a play window starts; an unknown value starts it in landscape.
enum class StartScreen { Landscape = 0, Portrait = 1, FollowDevice = 2 };
inline constexpr ChoiceRow<StartScreen> kScreen{
    {.at = {Store::UserSystem, kSystemSettings, "Screen"}, .least = 0, .most = 2, .missing = 2, .outside = 0}};

// Where a play window opens.
enum class OpenPlace { WhereItWas = 0, Centred = 1 };
inline constexpr ChoiceRow<OpenPlace> kPos{
    {.at = {Store::UserSystem, kSystemSettings, "Pos"}, .least = 0, .most = 1, .missing = 0}};

// The play toolbar's order: tool ids in decimal, each followed by a comma; empty for the usual order.
inline constexpr TextRow kToolBar{{Store::UserSystem, kSystemSettings, "ToolBar"}};
// 0: the width and height of the play-window size are linked (16:9); 1: free.
inline constexpr IntRow kSizeLock{
    .at = {Store::UserSystem, kSystemSettings, "SizeLock"}, .least = 0, .most = 1, .missing = 0};
// The more-tools bar was shown (1) or not (0) when a lone play window last kept its place; -1 unknown.
inline constexpr IntRow kMoreBar{.at = {Store::UserSystem, kSystemSettings, "moreBar"}, .least = -1, .most = 1};

// Group control.
inline constexpr FlagRow kSyncExit{{Store::UserSystem, kSystemSettings, "SyncExit"}, false};
inline constexpr FlagRow kSyncDelay{{Store::UserSystem, kSystemSettings, "SyncDelay"}, false};
// Seconds; -1 while never set.
inline constexpr IntRow kSyncDelayTime{
    .at = {Store::UserSystem, kSystemSettings, "SyncDelayTime"}, .least = 0, .most = 9999, .clamp = true};
inline constexpr FlagRow kSyncExitTip{{Store::UserSystem, kSystemSettings, "SyncExitTip"}, false};

// Arranging play windows: how many in a row (-1 until the user chooses; the arrangement has its own default), and
// whether their sizes are made to fit.
inline constexpr IntRow kRankRowCnt{.at = {Store::UserSystem, kSystemSettings, "RankRowCnt"}, .least = 1, .most = 8};
inline constexpr FlagRow kAutoRank{{Store::UserSystem, kSystemSettings, "AutoRank"}, true};

// New-feature marks of the settings window and the play toolbar (the keys keep their stored spelling).
inline constexpr MarkRow kInterfaceTabSeen{{Store::UserSystem, kSystemSettings, "PalyerUIRedPoint"}};
inline constexpr MarkRow kSyncDelayTabSeen{{Store::UserSystem, kSystemSettings, "PalyerSyncDelayRedPoint"}};
inline constexpr MarkRow kArrangeSeen{{Store::UserSystem, kSystemSettings, "RankWndRedPoint"}};
inline constexpr MarkRow kToolbarTipSeen{{Store::UserSystem, kSystemSettings, "PlayerGameKeyRedPoint"}};
// The paste board's step tip was closed.
inline constexpr MarkRow kPasteStepTipSeen{{Store::UserSystem, kSystemSettings, "ClipboardTip"}};

// A timed restart of devices; a restart by hand switches it off.
inline constexpr IntRow kRestartCycleTime{.at = {Store::UserSystem, kSystemSettings, "RestartCycleTime"}};
inline constexpr FlagRow kRestartEnable{{Store::UserSystem, kSystemSettings, "RestartEnable"}, false};
// When the free speed-up package was last offered.
inline constexpr StampRow kSpeedPackageTime{{Store::UserSystem, kSystemSettings, "SpeedPackageTime"}};

// The cloud phones may use this computer's camera and microphone; the camera the user chose to keep.
inline constexpr FlagRow kCameraOpen{{Store::UserSystem, "Camera", "open"}, false};
inline constexpr TextRow kCameraId{{Store::UserSystem, "Camera", "id"}};
inline constexpr FlagRow kMicrophoneOpen{{Store::UserSystem, "MicroPhone", "open"}, false};

inline constexpr MarkRow kViewModeSeen{{Store::UserSystem, "FunUsed", "ViewMode"}};

// Ask before closing all windows of synchronised play.
inline constexpr FlagRow kAskBeforeClosingGroup{{Store::UserSystem, "SyncPop", "PopClsMsgBox"}, true};

// The paste board opens with its editor, and its panel button was clicked.
inline constexpr FlagRow kPasteBoardOpen{{Store::UserSystem, "ClipBoard", "direct"}, true};
inline constexpr MarkRow kPasteBoardButtonSeen{{Store::UserSystem, "ClipBoard", "tip"}};

// The main window's normal rectangle, in screen pixels; -1 while never kept.
inline constexpr IntRow kMainWidth{.at = {Store::UserSystem, "Size", "Width"}};
inline constexpr IntRow kMainHeight{.at = {Store::UserSystem, "Size", "Height"}};
inline constexpr IntRow kMainLeft{.at = {Store::UserSystem, "Size", "PosX"}};
inline constexpr IntRow kMainTop{.at = {Store::UserSystem, "Size", "PosY"}};

// The device panel's synchronised operation; cleared at login unless the play windows' places are kept.
inline constexpr FlagRow kSyncOperator{{Store::UserSystem, "DevicePanelSettings", "SyncOperator"}, false};
// The device centre's tiles stand upright.
inline constexpr FlagRow kTilesPortrait{{Store::UserSystem, "DeviceImageSizeOption", "Direct"}, true};

// The transfers and the cloud disk: the folder that the picker opens in; the cloud disk's terms, agreed (1) or not
// (0), and when, in milliseconds; the day on which the closing notice led to buying, "YYYYMMDD".
inline constexpr TextRow kFileUploadFolder{{Store::UserSystem, kSystemSettings, "File_Upload"}};
// The folder that the last download from the cloud disk went to.
inline constexpr TextRow kFileDownloadFolder{{Store::UserSystem, kSystemSettings, "File_Download"}};
inline constexpr IntRow kCloudProtocol{
    .at = {Store::UserSystem, kSystemSettings, "CloudProtocol"}, .least = 0, .most = 1};
inline constexpr TextRow kCloudProtocolTime{{Store::UserSystem, kSystemSettings, "CloudProtocolTime"}};
inline constexpr TextRow kCloudExpireTime{{Store::UserSystem, kSystemSettings, "CloudExpireTime"}, "00000000"};

// The user does not want to hear again that another program holds this hot key.
inline constexpr FlagRow kBossKeyConflictSeen{{Store::UserSystem, "HotKey", "hotkeyMain"}, false};
inline constexpr FlagRow kScreenshotKeyConflictSeen{{Store::UserSystem, "HotKey", "HotKeyScreenshot"}, false};
inline constexpr FlagRow kPreviousKeyConflictSeen{{Store::UserSystem, "HotKey", "HotKeySwitchDevFront"}, false};
inline constexpr FlagRow kNextKeyConflictSeen{{Store::UserSystem, "HotKey", "HotKeySwitchDevNext"}, false};

// ---- The user's "WindowsData.ini" and "keySetting.ini" ---------------------------------------------------------

inline constexpr char kSharedSize[] = "PLAYER_SIZE";
// Beyond any desktop, in unscaled pixels: a place or size past it reads as never stored, so that scaling it and
// adding it up stays within an int.
inline constexpr int kMostWindowPixels = 1 << 16;
// One size for every play window, in unscaled pixels and in portrait; otherwise each keeps its last size.
inline constexpr FlagRow kOneSizeForAll{{Store::WindowsData, kSharedSize, "all"}, false};
inline constexpr IntRow kSharedWidth{
    .at = {Store::WindowsData, kSharedSize, "w"}, .least = 1, .most = kMostWindowPixels, .missing = 480};
inline constexpr IntRow kSharedHeight{
    .at = {Store::WindowsData, kSharedSize, "h"}, .least = 1, .most = kMostWindowPixels, .missing = 853};

// A play window's last place, in the section of its device, in unscaled pixels.
inline constexpr IntRow kPlaceLeft{
    .at = {Store::WindowsData, nullptr, "x"}, .least = -kMostWindowPixels, .most = kMostWindowPixels};
inline constexpr IntRow kPlaceTop{
    .at = {Store::WindowsData, nullptr, "y"}, .least = -kMostWindowPixels, .most = kMostWindowPixels};
inline constexpr IntRow kPlaceWidth{
    .at = {Store::WindowsData, nullptr, "w"}, .least = 0, .most = kMostWindowPixels, .missing = 0};
inline constexpr IntRow kPlaceHeight{
    .at = {Store::WindowsData, nullptr, "h"}, .least = 0, .most = kMostWindowPixels, .missing = 0};
// How the device's screen lay: 1 portrait, 2 landscape, 0 unknown.
inline constexpr IntRow kPlaceScreen{
    .at = {Store::WindowsData, nullptr, "screen"}, .least = 0, .most = 2, .missing = 0};
// "true" once this table wrote the place, which then also counts on a second monitor.
inline constexpr TextRow kPlaceWritten{{Store::WindowsData, nullptr, "enable"}};
inline constexpr FlagRow kRightBarOpen{{Store::WindowsData, nullptr, "bar"}, true};

// Key mapping is switched on for the device.
inline constexpr FlagRow kKeyMappingOn{{Store::KeySetting, nullptr, "GameKeySetting"}, false};

// ---- The shared "System.ini" -----------------------------------------------------------------------------------

// The quality last chosen in a play window's own chooser, in the settings list's order; -1 none.
inline constexpr IntRow kChosenQuality{
    .at = {Store::GlobalSystem, kSystemSettings, "VideoQuality"}, .least = -1, .most = 4};
// The login window's tab: 0 account and password, 1 mobile number.
inline constexpr IntRow kLoginType{
    .at = {Store::GlobalSystem, kSystemSettings, "LoginType"}, .least = 0, .most = 1, .missing = 1};
// "1" after an installation that the next start is to report; the registry holds the older form.
inline constexpr TextRow kInstallWay{{Store::GlobalSystem, kSystemSettings, "InstallWay"}};

// ---- Reading and writing ---------------------------------------------------------------------------------------

// `device` names the section of a row whose section is null, and is ignored otherwise. Writes fail while nobody is
// logged in (for the user's files), and for a per-device row without a device.
bool Get(const FlagRow& row, std::string_view device = {});
bool Set(const FlagRow& row, bool on, std::string_view device = {});

int Get(const IntRow& row, std::string_view device = {});
bool Set(const IntRow& row, int value, std::string_view device = {});

template <class Choice>
Choice Get(const ChoiceRow<Choice>& row, std::string_view device = {}) {
    return static_cast<Choice>(Get(row.row, device));
}
template <class Choice>
bool Set(const ChoiceRow<Choice>& row, Choice value, std::string_view device = {}) {
    return Set(row.row, static_cast<int>(value), device);
}

std::string Get(const TextRow& row, std::string_view device = {});
bool Set(const TextRow& row, const std::string& value, std::string_view device = {});

bool IsDue(const MarkRow& row);
bool MarkSeen(const MarkRow& row);

std::int64_t Get(const StampRow& row);
bool Set(const StampRow& row, std::int64_t seconds);

// A row and what it is to hold, for SetTogether.
struct RowValue {
    RowValue(const IntRow& row, int value) : at(row.at), text(std::to_string(value)) {}
    RowValue(const TextRow& row, std::string value) : at(row.at), text(std::move(value)) {}

    Place at;
    std::string text;
};
// Rows of one store in one write of its file: all of them, or none when it fails.
bool SetTogether(std::span<const RowValue> rows, std::string_view device = {});

// The file that holds the store's rows; empty while it cannot be had.
std::string PathOf(Store store);
// Whether the file is there and not empty, as for a user who has logged in on this computer before.
bool HasFile(Store store);
// While it lives, no other thread or program reads or writes the store's file, so that rows read or written under it
// go together: the rows of one thing never come from two writes.
base::IniHold Hold(Store store);

// Every row of the files, for the tests and the documentation.
using AnyRow = std::variant<const FlagRow*, const IntRow*, const TextRow*, const MarkRow*, const StampRow*>;
std::span<const AnyRow> AllRows();

// ---- The registry ----------------------------------------------------------------------------------------------

// Whether Windows starts `program` (a full path) at logon: the user's own Run value, or one that an older version
// left for all users. Quoted or not, the path is compared without regard to case.
bool IsAutoStart(const std::string& program);
enum class AutoStartWrite {
    Done,
    // The user's Run key could not be opened for writing.
    KeyRefused,
    // The value was not written, or the program would still start through the one left for all users.
    ValueRefused,
};
// On writes the quoted path into the user's Run value; off leaves the value with the empty text, and also empties
// one left for all users where rights allow.
[[nodiscard]] AutoStartWrite SetAutoStart(const std::string& program, bool on);
// This program's full path.
std::string ProgramPath();

// The logged-in user's hot keys: 4-byte values "GlobalHotKey<n>" under a key of that user's id, so that users of one
// computer keep theirs apart. Nothing while nobody is logged in.
std::optional<std::uint32_t> ReadHotKeyValue(int number);
bool WriteHotKeyValue(int number, std::uint32_t value);

} // namespace prefs
