#include "base/UserSettings.h"

#include "base/CurrentUser.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Guarded.h"
#include "base/IniFile.h"
#include "base/Log.h"
#include "base/OutsideInput.h"
#include "base/Path.h"
#include "base/Registry.h"
#include "base/Text.h"

#include <algorithm>
#include <array>
#include <set>

namespace prefs {
namespace {

// What the settings pages write for an option that their layout lacks.
constexpr int kFlagAbsent = -1;

constexpr const char* kStoreNames[] = {"user System.ini", "shared System.ini", "WindowsData.ini", "keySetting.ini"};

const char* NameOf(Store store) {
    return kStoreNames[static_cast<int>(store)];
}

std::string SectionOf(const Place& at, std::string_view device) {
    return at.section ? std::string(at.section) : std::string(device);
}

// Once per place and run, so that a reader in a loop does not fill the log. The name of the user's folder, which
// is the account, stays out of it.
void LogOnce(const Place& at, const char* what) {
    static base::Guarded<std::set<std::string>> logged;
    const std::string name = std::string(NameOf(at.store)) + '|' + (at.section ? at.section : "") + '|' + at.key;
    if (logged.Lock()->insert(name + what).second)
        TS_LOG_WARNING("%s [%s] %s: %s, the default applies", NameOf(at.store), at.section ? at.section : "<device>",
                       at.key, what);
}

bool IsEmptyFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::file_size(base::FsPath(path), error) == 0 && !error;
}

// A file that is there but empty has lost its content, most likely to a write that did not end. It holds no more
// of the user's choices than a file that was never written, and so counts as missing; the next write starts it again.
bool IsThere(const std::string& path) {
    return !path.empty() && base::FileExists(path) && !IsEmptyFile(path);
}

// What the file holds for the row.
struct Stored {
    bool fileExists = false;
    std::optional<std::string> text;
};

Stored Look(const Place& at, std::string_view device) {
    const std::string path = PathOf(at.store);
    const std::string section = SectionOf(at, device);
    // A file that another program is writing is empty for a moment.
    const base::IniHold held(path);
    if (path.empty() || section.empty() || !base::FileExists(path))
        return {};
    if (IsEmptyFile(path)) {
        LogOnce(at, "the file is empty");
        return {};
    }
    return {true, base::IniFile(path).Find(section, at.key)};
}

bool Write(const Place& at, std::string_view device, const std::string& text) {
    const std::string path = PathOf(at.store);
    const std::string section = SectionOf(at, device);
    return !path.empty() && !section.empty() && base::IniFile(path).SetText(section, at.key, text);
}

template <class Number>
std::optional<Number> ReadNumber(const Place& at, const std::optional<std::string>& text) {
    if (!text)
        return std::nullopt;
    const auto number = base::ParseNumber<Number>(*text);
    if (!number)
        LogOnce(at, "not a number");
    return number;
}

constexpr char kRunKey[] = R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Run)";
constexpr char kRunValue[] = "TessarunePro";
constexpr char kHotKeysKey[] = R"(software\TessarunePro\UserHotKey\)";

// A Run value holds a command line; ours is the program alone, quoted or, as older versions wrote it, not.
bool NamesProgram(const std::optional<std::string>& value, const std::string& program) {
    std::string_view path = value ? std::string_view(*value) : std::string_view();
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"')
        path = path.substr(1, path.size() - 2);
    return !path.empty() && base::EqualsNoCase(path, program);
}

bool RunValueNames(HKEY root, const std::string& program) {
    return NamesProgram(base::RegistryKey::Open(root, kRunKey).ReadString(kRunValue), program);
}

// Empty while nobody is logged in.
std::string HotKeysKey() {
    const std::int64_t user = base::GetCurrentUser().id;
    return user == 0 ? std::string() : kHotKeysKey + std::to_string(user);
}

std::string HotKeyValueName(int number) {
    return base::Format("GlobalHotKey%d", number);
}

} // namespace

std::string PathOf(Store store) {
    switch (store) {
    case Store::UserSystem:
        return util::Path::GetUserSystemIniPath();
    case Store::GlobalSystem:
        return util::Path::GetGlobalSystemIniPath();
    case Store::WindowsData:
        return util::Path::GetWindowsDataIniPath();
    case Store::KeySetting:
        return util::Path::GetKeySettingIniPath();
    }
    return {};
}

bool HasFile(Store store) {
    const std::string path = PathOf(store);
    const base::IniHold held(path);
    return IsThere(path);
}

base::IniHold Hold(Store store) {
    return base::IniHold(PathOf(store));
}

bool Get(const FlagRow& row, std::string_view device) {
    const auto number = ReadNumber<int>(row.at, Look(row.at, device).text);
    if (number && (*number == 0 || *number == 1))
        return *number == 1;
    if (number && *number != kFlagAbsent)
        LogOnce(row.at, "out of range");
    return row.missing;
}

bool Set(const FlagRow& row, bool on, std::string_view device) {
    return Write(row.at, device, on ? "1" : "0");
}

int Get(const IntRow& row, std::string_view device) {
    const Stored stored = Look(row.at, device);
    if (!stored.fileExists)
        return row.fileMissing.value_or(row.missing);
    const auto number = ReadNumber<int>(row.at, stored.text);
    if (!number)
        return row.missing;
    if (*number >= row.least && *number <= row.most)
        return *number;
    LogOnce(row.at, "out of range");
    return row.clamp ? std::clamp(*number, row.least, row.most) : row.outside.value_or(row.missing);
}

bool Set(const IntRow& row, int value, std::string_view device) {
    return Write(row.at, device, std::to_string(value));
}

std::string Get(const TextRow& row, std::string_view device) {
    return Look(row.at, device).text.value_or(row.missing);
}

bool Set(const TextRow& row, const std::string& value, std::string_view device) {
    return Write(row.at, device, value);
}

bool IsDue(const MarkRow& row) {
    const std::optional<std::string> text = Look(row.at, {}).text;
    if (!text || text->empty())
        return true;
    if (*text == "true")
        return false;
    return ReadNumber<int>(row.at, text).value_or(0) < 1;
}

bool MarkSeen(const MarkRow& row) {
    return Write(row.at, {}, "1");
}

std::int64_t Get(const StampRow& row) {
    return ReadNumber<std::int64_t>(row.at, Look(row.at, {}).text).value_or(0);
}

bool Set(const StampRow& row, std::int64_t seconds) {
    return Write(row.at, {}, std::to_string(seconds));
}

bool SetTogether(std::span<const RowValue> rows, std::string_view device) {
    if (rows.empty())
        return true;
    std::vector<base::IniEntry> entries;
    for (const RowValue& row : rows) {
        std::string section = SectionOf(row.at, device);
        if (row.at.store != rows.front().at.store || section.empty())
            return false;
        entries.push_back({std::move(section), row.at.key, row.text});
    }
    const std::string path = PathOf(rows.front().at.store);
    return !path.empty() && base::IniFile(path).SetTexts(entries);
}

std::span<const AnyRow> AllRows() {
    static constexpr AnyRow kRows[] = {
        &kTopMost,
        &kNotifyIcon,
        &kSaveWndPos,
        &kExitProgram.row,
        &kExpiredRemind,
        &kHotKeyRemind,
        &kViewMode.row,
        &kInputLocal,
        &kCameraAskAgain,
        &kQuality.row,
        &kScreen.row,
        &kPos.row,
        &kToolBar,
        &kSizeLock,
        &kMoreBar,
        &kSyncExit,
        &kSyncDelay,
        &kSyncDelayTime,
        &kSyncExitTip,
        &kRankRowCnt,
        &kAutoRank,
        &kInterfaceTabSeen,
        &kSyncDelayTabSeen,
        &kArrangeSeen,
        &kToolbarTipSeen,
        &kPasteStepTipSeen,
        &kRestartCycleTime,
        &kRestartEnable,
        &kSpeedPackageTime,
        &kCameraOpen,
        &kCameraId,
        &kMicrophoneOpen,
        &kViewModeSeen,
        &kAskBeforeClosingGroup,
        &kPasteBoardOpen,
        &kPasteBoardButtonSeen,
        &kMainWidth,
        &kMainHeight,
        &kMainLeft,
        &kMainTop,
        &kSyncOperator,
        &kFileUploadFolder,
        &kCloudProtocol,
        &kCloudProtocolTime,
        &kCloudExpireTime,
        &kTilesPortrait,
        &kBossKeyConflictSeen,
        &kScreenshotKeyConflictSeen,
        &kPreviousKeyConflictSeen,
        &kNextKeyConflictSeen,
        &kOneSizeForAll,
        &kSharedWidth,
        &kSharedHeight,
        &kPlaceLeft,
        &kPlaceTop,
        &kPlaceWidth,
        &kPlaceHeight,
        &kPlaceScreen,
        &kPlaceWritten,
        &kRightBarOpen,
        &kKeyMappingOn,
        &kChosenQuality,
        &kLoginType,
        &kInstallWay,
    };
    return kRows;
}

bool IsAutoStart(const std::string& program) {
    return RunValueNames(HKEY_CURRENT_USER, program) || RunValueNames(HKEY_LOCAL_MACHINE, program);
}

AutoStartWrite SetAutoStart(const std::string& program, bool on) {
    const auto own = base::RegistryKey::Create(HKEY_CURRENT_USER, kRunKey);
    if (!own)
        return AutoStartWrite::KeyRefused;
    if (!own.WriteString(kRunValue, on ? base::QuoteArgument(program) : ""))
        return AutoStartWrite::ValueRefused;
    if (on)
        return AutoStartWrite::Done;
    // Older versions wrote for all users, which needs rights that the client usually lacks.
    if (RunValueNames(HKEY_LOCAL_MACHINE, program))
        std::ignore = base::RegistryKey::Create(HKEY_LOCAL_MACHINE, kRunKey).WriteString(kRunValue, "");
    return IsAutoStart(program) ? AutoStartWrite::ValueRefused : AutoStartWrite::Done;
}

std::string ProgramPath() {
    constexpr DWORD kLongestPath = 32768;
    std::wstring path(kLongestPath, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), kLongestPath));
    return W2U(path);
}

std::optional<std::uint32_t> ReadHotKeyValue(int number) {
    const std::string key = HotKeysKey();
    if (key.empty())
        return std::nullopt;
    return base::RegistryKey::Open(HKEY_CURRENT_USER, key).ReadDword(HotKeyValueName(number));
}

bool WriteHotKeyValue(int number, std::uint32_t value) {
    const std::string key = HotKeysKey();
    return !key.empty() && base::RegistryKey::Create(HKEY_CURRENT_USER, key).WriteDword(HotKeyValueName(number), value);
}

} // namespace prefs
