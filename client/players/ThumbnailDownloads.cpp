#include "players/ThumbnailDownloads.h"

#include "base/HttpClient.h"
#include "base/Log.h"
#include "base/MessagePayload.h"
#include "base/OutsideInput.h"
#include "base/Time.h"
#include "shell/PadPicture.h"
#include "shell/PageManage.h"
#include "shell/WindowMessages.h"
#include "telemetry/ReportHelper.h"

namespace {

constexpr int kWorkers = 10;
// A device's download that still waits gives way to its next one.
constexpr char kPurpose[] = "thumbnail";
constexpr std::chrono::seconds kTimeout{3};
// With these the paas service says that it has no picture just now.
constexpr int kPassingStatuses[] = {402, 403, 404, 500};

base::HttpReply Fetch(const ThumbnailTask& task, const std::stop_token& stop) {
    if (!base::IsWebUrl(task.url) || task.token.find_first_of("\r\n") != std::string::npos)
        return {.error = base::HttpError::BadUrl};
    // A redirect would take the token along, to whatever host it names.
    base::HttpCall call{.url = task.url, .timeout = kTimeout, .followRedirects = !task.paas};
    if (task.paas)
        call.headers.emplace_back("screenshotToken", task.token);
    return base::HttpClient().Send(call, stop);
}

} // namespace

void ThumbnailDownloads::AddTask(ThumbnailTask task) {
    m_workers.init(kWorkers);
    const int padId = task.padId;
    m_workers.add_task(padId, kPurpose,
                       [this, task = std::move(task), now = CommonUtil::GetTimeStampMs()] { Download(task, now); });
}

void ThumbnailDownloads::Download(const ThumbnailTask& task, std::int64_t startMs) const {
    const base::HttpReply reply = Fetch(task, m_stop.get_token());
    if (m_stop.stop_requested())
        return;
    if (!reply.Ok()) {
        if (reply.error != base::HttpError::None)
            TS_LOG_WARNING("%s:Request Img fail res=%d\n", task.padCode.c_str(), reply.curlCode);
        else
            TS_LOG_WARNING("%s 截图失败 code:%d\n", task.padCode.c_str(), reply.status);
        if (task.paas && std::ranges::count(kPassingStatuses, reply.status) == 0)
            m_onPaasLost(task.padId);
        return;
    }

    // The service also answers 200 when all it has is an error in JSON.
    std::optional<ui::Bitmap> picture = ui::Bitmap::Decode(reply.body);
    if (!picture) {
        TS_LOG_WARNING("%s 截图失败\n", task.padCode.c_str());
        return;
    }
    base::PostOwned(GetMainHwnd(), WM_PC_THUMBNAIL_READY,
                    std::make_unique<PadPicture>(PadPicture{.padCode = task.padCode, .frame = std::move(*picture)}));
    ReportHelper::instance().OnPadStreamResult(task.padId, true, startMs, CommonUtil::GetTimeStampMs() - startMs,
                                               task.paas ? PadPictureKind::PaasScreenshot
                                                         : PadPictureKind::ServiceScreenshot);
}
