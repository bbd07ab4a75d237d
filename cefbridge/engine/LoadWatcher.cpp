/*
 * Follows the loads of a page's frames and reports those of the main frame, plus errors in any
 * frame. OnEvent keeps one Load per frame: a request starts it, a response adds the status, a
 * failure adds the error, and the commit decides whether the new document is shown or hidden.
 * Parsing and load end count only for a document that is shown, so the listener gets OnLoadStart
 * before OnLoadEnd.
 */
#include "cefbridge/engine/LoadWatcher.h"

#include <algorithm>

namespace engine {

using base::JsonField;
using base::JsonMember;

void LoadWatcher::OnEvent(const std::string& method, const Json::Value& params, bool fromMainSession) {
    if (method.starts_with("Network.") && JsonField<std::string>(params, "type") != "Document")
        return;
    if (method == "Network.requestWillBeSent")
        OnRequest(params);
    else if (method == "Network.responseReceived")
        m_loads[JsonField<std::string>(params, "frameId")].status =
            JsonField<int>(JsonMember(params, "response"), "status");
    else if (method == "Network.loadingFailed")
        OnFailure(params);
    else if (method == "Page.frameNavigated")
        OnCommit(JsonMember(params, "frame"));
    else if (method == "Page.frameDetached")
        m_loads.erase(JsonField<std::string>(params, "frameId"));

    if (!fromMainSession || !HasDocument())
        return;
    if (method == "Page.domContentEventFired")
        m_document = Document::Parsed;
    else if (method == "Page.loadEventFired")
        m_listener.OnLoadEnd(m_status, m_url);
}

void LoadWatcher::OnRequest(const Json::Value& params) {
    const auto frame = JsonField<std::string>(params, "frameId");
    const auto url = JsonField<std::string>(JsonMember(params, "request"), "url");
    // Replaces the whole record, so status, error and committed start afresh. A redirect comes as
    // another request and leaves its last address here.
    m_loads[frame] = {JsonField<std::string>(params, "requestId"), url};
    // Our error page is a data address, so m_webUrl keeps the address that failed.
    if (frame == m_mainFrame && !url.starts_with("data:"))
        m_webUrl = url;
}

void LoadWatcher::OnFailure(const Json::Value& params) {
    const auto request = JsonField<std::string>(params, "requestId");
    // The event names no frame. A request that a newer one in its frame has replaced is not found,
    // and its failure is ignored.
    const auto failed = std::ranges::find(m_loads, request, [](const auto& entry) { return entry.second.request; });
    if (failed == m_loads.end())
        return;
    auto& [frame, load] = *failed;
    load.error = ParseLoadError(JsonField<std::string>(params, "errorText"));
    const bool isMain = frame == m_mainFrame;
    // The browser's error page is about to come, unless the document broke off half-way.
    if (isMain && load.error.code != kLoadAborted && !load.committed)
        m_document = Document::Hidden;
    m_listener.OnLoadError(load.error.code, isMain ? load.url : "", load.error.name);
}

void LoadWatcher::OnCommit(const Json::Value& frame) {
    const auto id = JsonField<std::string>(frame, "id");
    const auto unreachable = JsonField<std::optional<std::string>>(frame, "unreachableUrl");
    const bool failed = unreachable.has_value();
    Load& load = m_loads[id];
    load.committed = true;
    // A page may forbid our error page in its frames, which must not lead to another.
    if (failed && !unreachable->starts_with("data:"))
        m_navigate(id, ErrorPageUrl(*unreachable, load.error));
    if (id != m_mainFrame)
        return;

    const std::string url = JsonField<std::string>(frame, "url") + JsonField<std::string>(frame, "urlFragment");
    // about:blank counts as the tab's first document only until another address has been shown;
    // after that it is reported like any other.
    const bool hidden = failed || (url == "about:blank" && m_url.empty());
    m_document = hidden ? Document::Hidden : Document::Committed;
    if (hidden)
        return;
    m_url = url;
    m_status = load.status;
    m_listener.OnLoadStart(m_url);
}

} // namespace engine
