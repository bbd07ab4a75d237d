// How a request ended: the part of a reply that is the same for every request.
#pragma once

#include <optional>
#include <string>

// The service has many more codes, so a code is a plain number.
namespace result_code {

constexpr int kOk = 0;

// Local failures.
constexpr int kNotSendable = -1;    // no address or key is configured, or a parameter is missing
constexpr int kTransferFailed = -2; // sent, but no answer came: the service may have carried it out
constexpr int kBadStatus = -3;
constexpr int kBadReply = -4;
constexpr int kAborted = -5;
// The request never left this machine: no network, a connection or TLS refused, a connect time-out, or no key to send
// it under. The service has not seen it.
constexpr int kNotSent = -6;

// The service did not answer, whether or not the request reached it.
constexpr bool IsUnanswered(int code) {
    return code == kTransferFailed || code == kNotSent;
}

// Sent by the service.
constexpr int kMustUpdate = -7777;
constexpr int kMaintenance = -8888;
constexpr int kSessionExpired = -9999;
constexpr int kSessionRevoked = 1100001;
constexpr int kServiceRefused = 1100006;
constexpr int kStaleKey = 1100013;
constexpr int kClockWrong = 1100014;

} // namespace result_code

struct MaintenanceNotice {
    std::string pictureMode;
    std::string pictureUrl;
    std::string linkUrl;
    std::string content;
    std::string buttonText;

    void Fields(auto& field) {
        field("pictureMode", pictureMode);
        field("pictureUrl", pictureUrl);
        field("linkUrl", linkUrl);
        field("content", content);
        field("buttonText", buttonText);
    }
};

struct ServiceResult {
    int code = result_code::kOk;
    // For the user: the service's message, also on success, or the text of a local failure.
    std::string message;
    // The whole reply, decrypted. After a success it may hold secrets: do not log it.
    std::string replyText;
    // Only when all five of its texts arrived.
    std::optional<MaintenanceNotice> notice;
    // The request logs in. Its 1100006 then refuses that login for maintenance and says nothing of the present session.
    bool logsIn = false;

    bool Ok() const { return code == result_code::kOk; }

    // These codes end the session or the program, whichever request met them. The current page gets a copy of the
    // record, or the main window hears of the revoked session, and tells the user, so a callback only has to stop
    // waiting: a box of its own would lie on top of the one that tells.
    bool IsForPage() const {
        using namespace result_code;
        return code == kSessionExpired || code == kMaintenance || code == kMustUpdate || code == kServiceRefused ||
               (code == kSessionRevoked && !logsIn);
    }

    bool IsMaintenance() const { return code == result_code::kMaintenance || code == result_code::kServiceRefused; }
    // The present session is over.
    bool EndsSession() const {
        return code == result_code::kSessionExpired || (code == result_code::kServiceRefused && !logsIn);
    }

    // Ends the request with one of the local codes, and with that code's usual text unless one is given.
    void Fail(int localCode, std::string text = {});
};
