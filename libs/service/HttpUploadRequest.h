// The forms that go to an upload server: the plain ones (announcing a file, asking for an install) and the parts of
// a file, with a send-rate cap and a progress report that can end the part. A request serves the worker thread that
// made it; ClearActive may come from any thread.
#pragma once

#include "base/HttpClient.h"
#include "base/Json.h"

#include <atomic>
#include <functional>
#include <stop_token>

namespace upload {

using Form = std::vector<base::HttpFormPart>;

// How a form to an upload server ended.
struct ServerReply {
    // 0, a negative local failure (result_code), or an HTTP status other than 200.
    int result = 0;
    std::string errorText;
    // The reply; null when it was no JSON.
    Json::Value json;
    std::string text;
    // The server may have seen the request, though its answer, if any, was lost or unreadable.
    bool sent = false;

    bool Ok() const { return result == 0; }
    // Sent, with no answer that tells what the server did: repeating the request may do it twice.
    bool AnswerLost() const { return sent && (result < 0 || (result == 0 && !json.isObject())); }
    // "resultCode", or nothing when it is missing or no integer.
    std::optional<int> ResultCode() const;
    // "resultInfo" as text, or the whole reply when it is none.
    std::string ResultInfo() const;
};

// "platform", "client", "sessionId", "userId" and "version", which every such form ends with.
void AddSessionFields(Form& form);

[[nodiscard]] ServerReply PostForm(base::HttpClient& http, const std::string& url, const Form& form,
                                   const std::stop_token& stop = {});

// Puts a small file straight into a device through its upload server, in one request; an app is installed there.
[[nodiscard]] ServerReply PushFileToDevice(base::HttpClient& http, const std::string& uploadServer,
                                           const std::string& padCode, const std::string& path,
                                           const std::stop_token& stop = {});

} // namespace upload

// One part of a file. Active from its creation until ClearActive, which ends the transfer at once, also while its
// connection is still being made.
class HttpUploadRequest {
public:
    // `onProgress` hears the bytes of this part sent so far, at most once a second; `stillWanted` is asked at every
    // report and before the part is sent, and false ends the transfer.
    HttpUploadRequest(std::function<void(int64_t sent)> onProgress, std::function<bool()> stillWanted);

    void ClearActive() {
        m_active = false;
        m_ended.request_stop();
    }
    bool IsActive() const { return m_active; }

    struct Result {
        // 0 when the server took the part; else the transfer's error, the HTTP status or -1 for an unreadable reply.
        int code = 0;
        // The server holds the whole file.
        bool finished = false;
        std::string text;
    };
    // `sendLimit` in bytes per second; 0 for none.
    [[nodiscard]] Result UploadFile(base::HttpClient& http, const std::string& url, const upload::Form& form,
                                    int64_t sendLimit, const std::stop_token& stop = {});

private:
    bool OnProgress(int64_t sent, int64_t total);

    const std::function<void(int64_t)> m_onProgress;
    const std::function<bool()> m_stillWanted;
    std::atomic<bool> m_active{true};
    std::stop_source m_ended;
    int64_t m_lastReportMs = 0;
};
