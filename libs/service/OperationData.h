// One service request and its result. One thread has it at a time: its builder, a pool thread, then its receiver.
// Callers build and send it through Request<T> (Request.h).
#pragma once

#include "base/Any.h"
#include "base/HttpClient.h"
#include "base/MessageWindow.h"
#include "service/Endpoint.h"
#include "service/ServiceResult.h"

#include <json/value.h>

#include <chrono>
#include <functional>
#include <utility>
#include <vector>

// A finished request. base::TakeOwned<OPERATION_DATA>(wParam) gives the record.
constexpr UINT WM_PC_SERVICE_RESULT = 0x410;

struct OPERATION_DATA : ServiceResult {
    // The request belongs to the session of this moment, however long it then waits in a queue.
    explicit OPERATION_DATA(const Endpoint& endpoint);

    bool Is(const Endpoint& row) const { return endpoint.id == row.id; }
    // A later value replaces an earlier one of the same key.
    void AddParam(std::string key, std::string value);
    // Empty when there is none.
    std::string GetParam(std::string_view key) const;
    // True once the user has logged out or changed since the request was built.
    bool IsStale() const;

    Endpoint endpoint;
    // When set, it is fetched as it is: no base, no session, no signature.
    std::string url;
    std::vector<std::pair<std::string, std::string>> params;
    // Null for a form.
    Json::Value jsonBody;
    // Files that a multipart form sends after its parameters.
    std::vector<base::HttpFormPart> files;
    std::chrono::milliseconds timeout = std::chrono::seconds(60);
    int64_t userId = 0;
    std::string sessionId;

    // The reply is a file and not an envelope.
    bool rawReply = false;
    // Turns the envelope's "response", or a raw reply as a JSON text value, into `result`; null when it cannot.
    std::function<Any(const Json::Value& response)> parse;
    // Writes `result` into the stores, on the sending thread and before anyone hears of the reply.
    std::function<void(const Any& result)> store;
    Any result;

    // Receives the record as WM_PC_SERVICE_RESULT.
    HWND owner = nullptr;
    // An expired session and maintenance go to the current page alone, unless the owner asks for them too.
    bool ownerWantsPageCodes = false;
    // Runs on the UI thread, unless its owner is gone by then.
    std::function<void(OPERATION_DATA& record)> callback;
    base::TaskOwner callbackOwner = base::LifetimeToken::Forever();
    // Comes back unchanged, for a window to recognise its own request by.
    std::string tag;
};
