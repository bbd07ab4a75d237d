// The small files that the client keeps between runs and reads back, as any damage may leave them: the one-click
// new device's history, the location window's history, the toolbar order setting, the app search history and the
// names of the recordings in the record folder. What was read must write out and read back the same.
#include "Check.h"
#include "base/Json.h"
#include "player/MacroRecord.h"
#include "recordings/RecordingFiles.h"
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadNewDeviceHistory(text);
    ReadLocationHistory(text);
    ReadToolbarOrder(text);
    ReadRecordingName(text);
    ReadSearchHistory(text);
    return 0;
}
