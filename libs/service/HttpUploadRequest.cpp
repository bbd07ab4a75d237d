#include "service/HttpUploadRequest.h"

#include "base/Crypto.h"
#include "base/FileFacts.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Time.h"
#include "base/Version.h"
#include "service/DataManager.h"
#include "service/ServiceResult.h"

#include <windows.h>

namespace upload {
namespace {

constexpr auto kConnectLimit = std::chrono::seconds(1000);
constexpr auto kTransferLimit = std::chrono::minutes(30);
constexpr char kPlatform[] = "3";
constexpr char kClient[] = "win";

int ResultOf(const base::HttpReply& reply) {
    if (reply.error == base::HttpError::Aborted)
        return result_code::kAborted;
    if (reply.error != base::HttpError::None)
        return result_code::kTransferFailed;
    return reply.status == 200 ? 0 : reply.status;
}

} // namespace

void AddSessionFields(Form& form) {
    const UserInfo user = CDataManager::instance().GetUserInfo();
    form.push_back({"platform", kPlatform});
    form.push_back({"client", kClient});
    form.push_back({"sessionId", user.sessionId});
    form.push_back({"userId", std::to_string(user.userId)});
    form.push_back({"version", base::kVersion});
}

ServerReply PostForm(base::HttpClient& http, const std::string& url, const Form& form, const std::stop_token& stop) {
    const base::HttpReply reply = http.Send(
        {.method = base::HttpMethod::Post, .url = url, .form = form, .connectTimeout = std::chrono::seconds(15)}, stop);
    ServerReply result{.result = ResultOf(reply), .errorText = reply.errorText, .text = reply.body, .sent = reply.sent};
    if (const auto json = base::ParseJson(reply.body))
        result.json = *json;
    return result;
}

ServerReply PushFileToDevice(base::HttpClient& http, const std::string& uploadServer, const std::string& padCode,
                             const std::string& path, const std::stop_token& stop) {
    const std::optional<std::string> bytes = base::ReadFileBytes(path);
    if (uploadServer.empty() || padCode.empty() || !bytes || bytes->empty())
        return {.result = result_code::kNotSendable};
    const std::string name = CommonUtil::GetFileNameFromPath(path);
    const bool app = name.ends_with(".apk") || name.ends_with(".APK");
    const UserInfo user = CDataManager::instance().GetUserInfo();
    const Form form{{"sessionId", user.sessionId},
                    {"userId", std::to_string(user.userId)},
                    {"padCode", padCode},
                    {"md5", util::algorithm::CalcStringMD5(*bytes)},
                    {"fileTrack", std::to_string(GetTickCount64())},
                    {"start", "0"},
                    {"finish", "1"},
                    {"fileName", name},
                    {"autoInstall", app ? "1" : "0"},
                    {"fileData", *bytes, name, "application/octet-stream"}};
    return PostForm(http, uploadServer + "/upload/resumeUpload.html", form, stop);
}

} // namespace upload

HttpUploadRequest::HttpUploadRequest(std::function<void(int64_t sent)> onProgress, std::function<bool()> stillWanted)
    : m_onProgress(std::move(onProgress)), m_stillWanted(std::move(stillWanted)) {}

bool HttpUploadRequest::OnProgress(int64_t sent, int64_t total) {
    if (sent <= 0 || total <= 0)
        return true;
    if (!m_active || (m_stillWanted && !m_stillWanted()))
        return false;
    constexpr int64_t kReportEveryMs = 1000;
    const int64_t now = CommonUtil::GetTimeStampMs();
    if (m_onProgress && now - m_lastReportMs >= kReportEveryMs) {
        m_lastReportMs = now;
        m_onProgress(sent);
    }
    return true;
}

HttpUploadRequest::Result HttpUploadRequest::UploadFile(base::HttpClient& http, const std::string& url,
                                                        const upload::Form& form, int64_t sendLimit,
                                                        const std::stop_token& stop) {
    // A pause between two parts ends the next one before it connects.
    if (m_stillWanted && !m_stillWanted())
        ClearActive();
    // The transfer ends with its worker's stop or with ClearActive, whichever comes first.
    const std::stop_callback forwardStop(stop, [this] { m_ended.request_stop(); });
    const base::HttpReply reply =
        http.Send({.method = base::HttpMethod::Post,
                   .url = url,
                   .form = form,
                   .timeout = upload::kTransferLimit,
                   .connectTimeout = upload::kConnectLimit,
                   .maxSendBytesPerSecond = sendLimit,
                   .onSendProgress = [this](int64_t sent, int64_t total) { return OnProgress(sent, total); }},
                  m_ended.get_token());
    if (reply.error != base::HttpError::None)
        return {.code = reply.curlCode ? reply.curlCode : result_code::kTransferFailed, .text = reply.errorText};
    if (reply.status != 200)
        return {.code = reply.status, .text = reply.body};
    upload::ServerReply parsed{.text = reply.body};
    if (const auto json = base::ParseJson(reply.body))
        parsed.json = *json;
    const std::optional<int> code = parsed.ResultCode();
    constexpr int kComplete = 0;
    constexpr int kPartStored = 2;
    if (!code || (*code != kComplete && *code != kPartStored)) {
        TS_LOG_WARNING("upload data = %s", parsed.ResultInfo().c_str());
        return {.code = -1, .text = parsed.ResultInfo()};
    }
    return {.code = 0, .finished = *code == kComplete, .text = parsed.ResultInfo()};
}
