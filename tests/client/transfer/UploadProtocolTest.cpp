#include "transfer/engine/UploadProtocol.h"

#include <gtest/gtest.h>

namespace {

upload::ServerReply Reply(const char* json) {
    upload::ServerReply reply{.text = json};
    reply.json = base::ParseJson(json).value_or(Json::Value());
    return reply;
}

std::string Field(const upload::Form& form, const std::string& name) {
    for (const base::HttpFormPart& part : form)
        if (part.name == name)
            return part.data;
    return "<none>";
}

} // namespace

TEST(UploadProtocol, ResumesAtTheFirstPartThatTheServerLacks) {
    const std::pair<std::vector<int>, int> cases[] = {{{}, 1}, {{1, 2, 4}, 3}, {{2, 3}, 1}, {{1, 2, 3}, 4}};
    for (const auto& [present, first] : cases)
        EXPECT_EQ(upload::FirstMissingPart(present), first);
}

TEST(UploadProtocol, PlansPartsThatEndExactlyAtTheFile) {
    const upload::UploadContext context{.partSize = 10, .partCount = 3};
    const auto last = upload::PlanPart(context, 30, 3);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->offset, 20);
    EXPECT_EQ(last->length, 10);
    EXPECT_TRUE(last->last);
    EXPECT_FALSE(upload::PlanPart(context, 30, 2)->last);
    EXPECT_FALSE(upload::PlanPart(context, 30, 4));

    const upload::UploadContext big{.partSize = upload::kRequestedPartSize, .partCount = 3};
    const auto end = upload::PlanPart(big, 25'000'000, 3);
    EXPECT_EQ(end->offset, 20'623'360);
    EXPECT_EQ(end->length, 25'000'000 - 20'623'360);

    EXPECT_EQ(upload::BytesBefore(context, 30, 3), 20);
    EXPECT_EQ(upload::BytesBefore(context, 30, 5), 30);

    // A part far beyond the file, of a size whose offset would not fit a number.
    const upload::UploadContext huge{.partSize = INT64_MAX / 2, .partCount = 4};
    EXPECT_FALSE(upload::PlanPart(huge, 30, 4));
    EXPECT_EQ(upload::BytesBefore(huge, 30, 4), 30);
}

TEST(UploadProtocol, TrustsOnlyACheckWhosePartsFitTheFile) {
    EXPECT_EQ(upload::ReadSpeedUpload(Reply(R"({"resultCode":9,"resultInfo":"done"})"), 100).outcome,
              upload::CheckOutcome::Complete);
    const auto resume = upload::ReadSpeedUpload(
        Reply(R"({"resultCode":0,"resultInfo":{"chunkSize":40,"chunkNum":3,"exitPartList":[2,1],"uploadId":"7",
                  "userPanUploadId":7,"finish":false}})"),
        100);
    EXPECT_EQ(resume.outcome, upload::CheckOutcome::Resume);
    EXPECT_EQ(resume.context.presentParts, (std::vector<int>{1, 2}));
    EXPECT_EQ(resume.context.userPanUploadId, 7);

    for (const char* refused : {R"({"resultCode":0,"resultInfo":{"chunkSize":40,"chunkNum":2}})",
                                R"({"resultCode":0,"resultInfo":{"chunkNum":3}})", R"({"resultCode":0})",
                                R"({"resultCode":3,"resultInfo":{}})", "not json"})
        EXPECT_EQ(upload::ReadSpeedUpload(Reply(refused), 100).outcome, upload::CheckOutcome::Refused) << refused;
    // One part larger than the file, of the largest size there is.
    EXPECT_EQ(upload::ReadSpeedUpload(
                  Reply(R"({"resultCode":0,"resultInfo":{"chunkSize":9223372036854775807,"chunkNum":1}})"), 100)
                  .outcome,
              upload::CheckOutcome::Resume);
    // A part is read into memory whole: a large file's parts may be no larger than the bound.
    constexpr int64_t kFile = int64_t{2} << 30;
    const struct {
        int64_t partSize;
        upload::CheckOutcome outcome;
    } parts[] = {
        {upload::kLargestPart, upload::CheckOutcome::Resume},
        {upload::kLargestPart + 1, upload::CheckOutcome::Refused},
        {kFile, upload::CheckOutcome::Refused},
    };
    for (const auto& [partSize, outcome] : parts) {
        const std::string text = R"({"resultCode":0,"resultInfo":{"chunkSize":)" + std::to_string(partSize) +
                                 R"(,"chunkNum":)" + std::to_string((kFile + partSize - 1) / partSize) + "}}";
        EXPECT_EQ(upload::ReadSpeedUpload(Reply(text.c_str()), kFile).outcome, outcome) << text;
    }
}

TEST(UploadProtocol, FormsCarryTheWholeSizeAndTheFinishFlag) {
    const UploadTask task{.fileSize = int64_t{5} << 30, .fileName = "游戏.apk", .md5 = "m", .isSyncPan = true};
    const upload::UploadContext context{.partSize = int64_t{1} << 30, .partCount = 5};
    const auto plan = upload::PlanPart(context, task.fileSize, 5);
    const upload::Form form = upload::PartForm(task, context, 5, *plan, "xy", true);
    EXPECT_EQ(Field(form, "fileSize"), "5368709120");
    EXPECT_EQ(Field(form, "start"), "4294967296");
    EXPECT_EQ(Field(form, "finish"), "1");
    EXPECT_EQ(Field(form, "isSyncPan"), "1");
    EXPECT_EQ(Field(form, "panFileData"), "xy");
    EXPECT_EQ(Field(upload::SpeedUploadForm(task, false), "isSyncPan"), "<none>");
}

TEST(UploadProtocol, FinishTextIsJsonWhateverTheName) {
    const std::string name = std::string("a\"b\t") + std::string(2000, 'x') + ".txt";
    const UploadTask task{.md5 = "m", .localPath = "C:\\f\\" + name, .batchNo = "b", .isPad = true, .taskId = 42};
    const auto json = base::ParseJson(upload::FinishText(task));
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["fileName"].asString(), name);
    EXPECT_EQ((*json)["bachNo"].asString(), "b");
    EXPECT_EQ((*json)["id"].asInt(), 42);
}

TEST(UploadProtocol, SendLimitIsInMebibytesAndDefaultsToThirty) {
    using Items = std::vector<ConfigItem>;
    EXPECT_EQ(upload::SendLimitFrom(Items{}), upload::kDefaultSendLimit);
    EXPECT_EQ(upload::SendLimitFrom(Items{{upload::kSpeedLimitCode, "0"}}), upload::kDefaultSendLimit);
    EXPECT_EQ(upload::SendLimitFrom(Items{{"other", "1"}, {upload::kSpeedLimitCode, "2"}}), 2 * 1024 * 1024);
    EXPECT_EQ(upload::MakeBatchNo(1, 2, "").size(), 0u);
    EXPECT_EQ(upload::MakeBatchNo(1, 2, "m").size(), 32u);
}
