#include "service/HttpDownloadRequest.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/OutsideInput.h"
#include "base/Time.h"
#include "service/DataManager.h"

#include <fstream>

namespace {

constexpr int kMissingInput = -1;
constexpr int64_t kReportEveryMs = 1000;
// A large file at a low cap takes its time: only a stalled line ends the transfer.
constexpr auto kConnectLimit = std::chrono::seconds(1000);
constexpr auto kTransferLimit = std::chrono::hours(24);

// The part of an address that must not reach a log line: everything from the query on.
std::string WithoutQuery(const std::string& url) {
    return url.substr(0, url.find('?'));
}

} // namespace

HttpDownloadRequest::HttpDownloadRequest(std::function<void(int64_t bytes)> onProgress)
    : m_onProgress(std::move(onProgress)) {}

void HttpDownloadRequest::SetResume(bool deleteFile) {
    m_deleteFile = deleteFile;
    m_running = false;
    m_ended.request_stop();
}

std::string HttpDownloadRequest::WithSession(const std::string& url) {
    const UserInfo user = CDataManager::instance().GetUserInfo();
    const char separator = url.find('?') == std::string::npos ? '?' : '&';
    return url + separator + "userId=" + std::to_string(user.userId) + "&sessionId=" + base::UrlEncode(user.sessionId);
}

HttpDownloadRequest::Result HttpDownloadRequest::Download(base::HttpClient& http, const std::string& url,
                                                          const std::string& localPath, int64_t offset,
                                                          int64_t maxBytesPerSecond, const std::stop_token& stop) {
    if (url.empty() || localPath.empty())
        return {.code = kMissingInput};
    std::ofstream file(base::FsPath(localPath), std::ios::binary | std::ios::trunc);
    if (!file)
        return {.code = kWriteRefused, .errorText = "the local file cannot be opened"};

    int64_t unreported = 0;
    int64_t lastReportMs = CommonUtil::GetTimeStampMs();
    const auto onBody = [&](std::string_view piece) {
        if (!m_running)
            return false;
        if (!file.write(piece.data(), static_cast<std::streamsize>(piece.size())))
            return false;
        unreported += static_cast<int64_t>(piece.size());
        if (const int64_t now = CommonUtil::GetTimeStampMs(); m_onProgress && now - lastReportMs > kReportEveryMs) {
            lastReportMs = now;
            m_onProgress(std::exchange(unreported, 0));
        }
        return true;
    };
    // The transfer ends with its worker's stop or with SetResume, whichever comes first.
    const std::stop_callback forwardStop(stop, [this] { m_ended.request_stop(); });
    const base::HttpReply reply = http.Send({.method = base::HttpMethod::Get,
                                             .url = WithSession(url),
                                             .timeout = kTransferLimit,
                                             .connectTimeout = kConnectLimit,
                                             .repeatable = true,
                                             .maxReceiveBytesPerSecond = maxBytesPerSecond,
                                             .rangeFrom = offset,
                                             .onBody = onBody},
                                            m_ended.get_token());
    file.close();
    if (m_onProgress && unreported > 0)
        m_onProgress(unreported);

    Result result{.status = reply.status, .errorText = reply.errorText};
    if (reply.error == base::HttpError::Refused || (reply.error == base::HttpError::None && file.fail()))
        result.code = kWriteRefused;
    else if (reply.error == base::HttpError::Aborted)
        result.code = kWriteRefused; // ended by its worker's stop, as a stop of the request is
    else if (reply.error != base::HttpError::None)
        result.code = reply.curlCode != 0 ? reply.curlCode : kMissingInput;
    else if (reply.status != 200 && reply.status != 206)
        result.code = reply.status;
    if (result.code != 0) {
        TS_LOG_WARNING("download of %s ended with %d (%d)", WithoutQuery(url).c_str(), result.code, reply.status);
        if (m_deleteFile)
            base::RemoveFile(localPath);
    }
    return result;
}
