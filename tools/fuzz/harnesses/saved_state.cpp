// The small files that the client keeps between runs and reads back, as any damage may leave them: the one-click
// new device's history, the location window's history, the toolbar order setting, the app search history, the
// names of the recordings in the record folder, a saved account (an entry's value, and its record's text), the
// switch-account list, the saved clipboard texts and the program's settings, which people write with comments.
// What was read must write out and read back the same; a saved account logs in by itself only when it can.
#include "Check.h"
#include "base/AppSettings.h"
#include "base/ClipBoardEntries.h"
#include "base/Json.h"
#include "player/MacroRecord.h"
#include "recordings/RecordingFiles.h"
#include "service/LoginUtil.h"
#include "settings/interface/ToolbarOrder.h"
#include "tools/location/LocationRecords.h"
#include "tools/newdevice/HistoryStore.h"
#include "usercenter/apps/SearchHistory.h"

#include <algorithm>
#include <string_view>

namespace {

void ReadNewDeviceHistory(std::string_view text) {
    const std::string written = HistoryStore::Format(HistoryStore::Parse(text));
    FUZZ_CHECK(HistoryStore::Format(HistoryStore::Parse(written)) == written);
}

void ReadLocationHistory(std::string_view text) {
    location::LocationHistory history;
    history.Load(std::string(text));
    FUZZ_CHECK(history.Records().size() <= location::LocationHistory::kMostRecords);
    const std::string written = history.Format();
    location::LocationHistory again;
    again.Load(written);
    FUZZ_CHECK(again.Format() == written);
}

void ReadToolbarOrder(std::string_view text) {
    const std::vector<int> order = settings::ReadToolbarOrder(text);
    std::vector<int> sorted = order;
    std::ranges::sort(sorted);
    FUZZ_CHECK(std::ranges::adjacent_find(sorted) == sorted.end());
    FUZZ_CHECK(settings::ReadToolbarOrder(settings::FormatToolbarOrder(order)) == order);
}

void ReadRecordingName(std::string_view text) {
    const auto recording = recordings::Recording::FromFileName(std::string(text));
    if (!recording)
        return;
    FUZZ_CHECK(recording->seconds >= 0 && recording->fileName.starts_with(recording->name));
    const auto again = recordings::Recording::FromFileName(player::MacroFileName(recording->name, recording->seconds));
    FUZZ_CHECK(again && again->name == recording->name && again->seconds == recording->seconds);
}

void ReadSearchHistory(std::string_view text) {
    const auto terms = SearchHistory::Parse(text);
    if (!terms)
        return;
    FUZZ_CHECK(terms->size() <= SearchHistory::kMostTerms);
    for (auto term = terms->begin(); term != terms->end(); ++term)
        FUZZ_CHECK(!term->empty() && std::find(terms->begin(), term, *term) == term);
    FUZZ_CHECK(SearchHistory::Parse(base::WriteJson(base::ToJson(*terms))) == terms);
}

void CheckSavedAccount(const std::optional<LocalUserInfo>& info) {
    if (!info || !info->AutoLogin)
        return;
    if (info->nLoginType == LoginKind::WeChat || info->nLoginType == LoginKind::QQ)
        FUZZ_CHECK(!info->Password.empty());
    if (info->nLoginType == LoginKind::Baidu)
        FUZZ_CHECK(!info->openId.empty());
}

void ReadSavedAccount(std::string_view text) {
    const auto stored = LoginUtil::ReadStoredUserInfo("13800000000", text);
    FUZZ_CHECK(!stored || stored->Account == "13800000000");
    CheckSavedAccount(stored);
    CheckSavedAccount(LoginUtil::ParseUserInfoFromData(text));
}

void ReadSwitchAccounts(std::string_view text) {
    const auto list = LoginUtil::ParseSwitchAccounts(text);
    if (!list)
        return;
    const std::string written = base::WriteJson(base::ToJson(*list));
    const auto again = LoginUtil::ParseSwitchAccounts(written);
    FUZZ_CHECK(again && base::WriteJson(base::ToJson(*again)) == written);
}

void ReadClipBoard(std::string_view text) {
    const auto entries = util::ParseClipBoardEntries(text);
    if (!entries)
        return;
    FUZZ_CHECK(entries->size() <= util::kClipBoardCapacity);
    FUZZ_CHECK(util::ParseClipBoardEntries(base::WriteJson(base::ToJson(*entries))) == entries);
}

void ReadSettings(std::string_view text) {
    // A folder that this machine's paths take as a whole one, as Windows takes the program's.
    const std::string folder = "/program/";
    const auto settings = base::ParseSettings(text, folder);
    if (!settings)
        return;
    FUZZ_CHECK(settings->environment >= 0 && settings->environment <= base::kLastEnvironment);
    const std::string written = base::FormatSettings(*settings);
    const auto again = base::ParseSettings(written, folder);
    FUZZ_CHECK(again && base::FormatSettings(*again) == written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadNewDeviceHistory(text);
    ReadLocationHistory(text);
    ReadToolbarOrder(text);
    ReadRecordingName(text);
    ReadSearchHistory(text);
    ReadSavedAccount(text);
    ReadSwitchAccounts(text);
    ReadClipBoard(text);
    ReadSettings(text);
    return 0;
}
