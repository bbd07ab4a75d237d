// An upload server's answers as the client reads them. The input's first line is the size of the file being sent,
// the rest the reply's text. A reply that lets the upload resume must plan parts that lie inside the file and end
// with it; what the finish message says must be read back by the install; the send limit is always positive.
#include "Check.h"
#include "base/Text.h"
#include "transfer/engine/UploadProtocol.h"
#include "transfer/install/InstallRecords.h"

#include <string_view>

namespace {

void CheckPlans(const upload::UploadContext& context, int64_t fileSize) {
    FUZZ_CHECK(context.partSize > 0 && context.partCount > 0);
    const int first = upload::FirstMissingPart(context.presentParts);
    FUZZ_CHECK(first >= 1);
    const int64_t before = upload::BytesBefore(context, fileSize, first);
    FUZZ_CHECK(before >= 0 && before <= fileSize);
    // The first part, the one to send now, the last, and the one after it.
    for (const int part : {1, first, context.partCount}) {
        const auto plan = upload::PlanPart(context, fileSize, part);
        if (!plan)
            continue;
        FUZZ_CHECK(plan->offset >= 0 && plan->length > 0 && plan->offset + plan->length <= fileSize);
        FUZZ_CHECK(plan->last == (plan->offset + plan->length == fileSize));
    }
    if (fileSize > 0) {
        const auto last = upload::PlanPart(context, fileSize, context.partCount);
        FUZZ_CHECK(last && last->last);
    }
    if (context.partCount < INT32_MAX)
        FUZZ_CHECK(!upload::PlanPart(context, fileSize, context.partCount + 1));
}

void ReadFinishedUpload(const upload::UploadContext& context) {
    UploadTask task{
        .fileName = context.objectName, .md5 = context.uploadId, .batchNo = context.uploadId, .isPad = false};
    UploadFileInstallData install(1, true);
    FUZZ_CHECK(install.SetFileJson(upload::FinishText(task)));
    FUZZ_CHECK(install.batchNo == task.batchNo && install.fileName == task.fileName);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const size_t end = text.find('\n');
    if (end == std::string_view::npos)
        return 0;
    const auto fileSize = base::ParseNumber<int64_t>(text.substr(0, end));
    if (!fileSize || *fileSize < 0)
        return 0;
    text.remove_prefix(end + 1);

    upload::ServerReply reply{.text = std::string(text)};
    if (const auto json = base::ParseJson(text))
        reply.json = *json;
    (void)reply.ResultInfo();

    const upload::CheckReply check = upload::ReadSpeedUpload(reply, *fileSize);
    if (check.outcome == upload::CheckOutcome::Resume)
        CheckPlans(check.context, *fileSize);
    ReadFinishedUpload(check.context);

    // The same text as the install's finish record, and as the service's speed limit.
    UploadFileInstallData install(1, true);
    if (install.SetFileJson(std::string(text)))
        FUZZ_CHECK(install.fileJson.size() == text.size() + 2);
    std::vector<ConfigItem> items;
    if (base::ReadJson(reply.json, items))
        FUZZ_CHECK(upload::SendLimitFrom(items) > 0);
    return 0;
}
