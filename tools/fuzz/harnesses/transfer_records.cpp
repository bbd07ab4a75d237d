// The cloud disk's record files as they lie on disk: an upload's and a download's task record, and the list of
// finished transfers. A record that was read must write out and read back as the same record, and the finished list
// keeps only what it can show.
#include "Check.h"
#include "transfer/disk/DownloadRecordStore.h"
#include "transfer/disk/UploadRecordStore.h"
#include "transfer/disk/page/FinishedRecords.h"

#include <string_view>

namespace {

void ReadUploadRecord(std::string_view text) {
    const auto task = UploadRecordStore::Parse(text);
    if (!task)
        return;
    FUZZ_CHECK(!task->md5.empty() && !task->fileName.empty());
    const std::string written = UploadRecordStore::Format(*task);
    const auto again = UploadRecordStore::Parse(written);
    FUZZ_CHECK(again);
    FUZZ_CHECK(UploadRecordStore::Format(*again) == written);
}

void ReadDownloadRecord(std::string_view text) {
    const auto task = DownloadRecordStore::Parse(text);
    if (!task)
        return;
    FUZZ_CHECK(task->size > 0 && HasPartialExtension(task->localPath));
    const std::string written = DownloadRecordStore::Format(*task);
    const auto again = DownloadRecordStore::Parse(written);
    FUZZ_CHECK(again);
    FUZZ_CHECK(DownloadRecordStore::Format(*again) == written);
}

void ReadFinishedList(std::string_view text) {
    const std::vector<FinishedTransfer> records = FinishedRecords::Parse(text);
    for (const FinishedTransfer& record : records)
        FUZZ_CHECK(!record.id.empty() && !record.name.empty() && record.size >= 0 && record.time >= 0);
    FUZZ_CHECK(FinishedRecords::Parse(FinishedRecords::Serialise(records)) == records);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadUploadRecord(text);
    ReadDownloadRecord(text);
    ReadFinishedList(text);
    return 0;
}
