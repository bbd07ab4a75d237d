// The steps of the resumable upload as plain functions of plain values: the forms that go to an upload server and what
// its replies mean. No thread, no socket; the worker (UploadFileThread) sends what these build.
#pragma once

#include "base/Json.h"
#include "service/HttpUploadRequest.h"
#include "service/api/ConfigRecords.h"
#include "transfer/engine/UploadTask.h"

#include <optional>
#include <vector>

namespace upload {

// The part size that the client asks for; the server has the last word.
inline constexpr int64_t kRequestedPartSize = 10'311'680;
// A part is read into memory whole: a server's part size that makes one larger is no size it can mean.
inline constexpr int64_t kLargestPart = int64_t{64} << 20;
inline constexpr int64_t kDefaultSendLimit = 30 * 1024 * 1024;
inline constexpr char kSpeedLimitCode[] = "config_pan_pc_upload_speed_limit";

// What the instant-upload check told of the file.
struct UploadContext {
    int64_t partSize = 0;
    int partCount = 0;
    bool finished = false;
    std::string uploadId;
    std::string objectName;
    // The parts that the server holds, ascending.
    std::vector<int> presentParts;
    int userPanUploadId = 0;
};

enum class CheckOutcome { Resume, Complete, Refused };

struct CheckReply {
    CheckOutcome outcome = CheckOutcome::Refused;
    UploadContext context;
};

// The announcement of a file ("/pan/speedUpload"); the device engine also sends whether it syncs.
Form SpeedUploadForm(const UploadTask& task, bool deviceEngine);
// A reply that promises parts must give a part size and count that fit the file, with parts of at most kLargestPart,
// or it is refused.
CheckReply ReadSpeedUpload(const ServerReply& reply, int64_t fileSize);

// The first part that the server lacks, counting from 1; parts after a gap are sent again.
int FirstMissingPart(const std::vector<int>& presentParts);

struct PartPlan {
    int64_t offset = 0;
    int64_t length = 0;
    bool last = false;
};
// What the parts before `part` hold of the file, at most all of it.
int64_t BytesBefore(const UploadContext& context, int64_t fileSize, int part);

// Nothing once `part` lies beyond the file: the upload is then complete.
std::optional<PartPlan> PlanPart(const UploadContext& context, int64_t fileSize, int part);

Form PartForm(const UploadTask& task, const UploadContext& context, int part, const PartPlan& plan, std::string data,
              bool deviceEngine);

// The JSON that the finish message carries and the install sends on.
std::string FinishText(const UploadTask& task);

// 32 lower-case hexadecimal digits naming the upload among the user's.
std::string MakeBatchNo(int64_t userId, int64_t nowMs, const std::string& md5);

// Bytes per second; the default unless the service names a positive number of MiB per second.
int64_t SendLimitFrom(const std::vector<ConfigItem>& items);

} // namespace upload
