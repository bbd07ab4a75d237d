#include "cefbridge/engine/LoadWatcher.h"

#include <algorithm>

namespace engine {

void LoadWatcher::OnEvent(const std::string& method, const Json::Value& params, bool fromMainSession) {
    if (method.starts_with("Network.") && params["type"] != "Document")
        return;
    if (method == "Network.requestWillBeSent")
        OnRequest(params);
    else if (method == "Network.responseReceived")
        m_loads[params["frameId"].asString()].status = params["response"]["status"].asInt();
    else if (method == "Network.loadingFailed")
        OnFailure(params);
    else if (method == "Page.frameNavigated")
        OnCommit(params["frame"]);
    else if (method == "Page.frameDetached")
        m_loads.erase(params["frameId"].asString());

    if (!fromMainSession || !HasDocument())
        return;
    if (method == "Page.domContentEventFired")
        m_document = Document::Parsed;
    else if (method == "Page.loadEventFired")
        m_listener.OnLoadEnd(m_status, m_url);
}

void LoadWatcher::OnRequest(const Json::Value& params) {
    const std::string frame = params["frameId"].asString();
    const std::string url = params["request"]["url"].asString();
    m_loads[frame] = {params["requestId"].asString(), url};
    if (frame == m_mainFrame && !url.starts_with("data:"))
        m_webUrl = url;
}

void LoadWatcher::OnFailure(const Json::Value& params) {
    const std::string request = params["requestId"].asString();
    const auto failed = std::ranges::find(m_loads, request, [](const auto& entry) { return entry.second.request; });
    if (failed == m_loads.end())
        return;
    auto& [frame, load] = *failed;
    load.error = ParseLoadError(params["errorText"].asString());
    const bool isMain = frame == m_mainFrame;
    // The browser's error page is about to come, unless the document broke off half-way.
    if (isMain && load.error.code != kLoadAborted && !load.committed)
        m_document = Document::Hidden;
    m_listener.OnLoadError(load.error.code, isMain ? load.url : "", load.error.name);
}

void LoadWatcher::OnCommit(const Json::Value& frame) {
    const std::string id = frame["id"].asString();
    const bool failed = frame.isMember("unreachableUrl");
    Load& load = m_loads[id];
    load.committed = true;
    // A page may forbid our error page in its frames, which must not lead to another.
    if (failed && !frame["unreachableUrl"].asString().starts_with("data:"))
        m_navigate(id, ErrorPageUrl(frame["unreachableUrl"].asString(), load.error));
    if (id != m_mainFrame)
        return;

    const std::string url = frame["url"].asString() + frame["urlFragment"].asString();
    const bool hidden = failed || (url == "about:blank" && m_url.empty());
    m_document = hidden ? Document::Hidden : Document::Committed;
    if (hidden)
        return;
    m_url = url;
    m_status = load.status;
    m_listener.OnLoadStart(m_url);
}

} // namespace engine
