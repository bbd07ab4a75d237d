// What the owner of a page hears of it, on the engine's thread.
#pragma once

#include "base/Json.h"

#include <functional>
#include <memory>

namespace engine {

class Page;

// The scripts of one frame's document. Without an id: those of the whole session, or the main frame's as an address.
struct ScriptContext {
    std::string session;
    int id = 0;
    // Of a sender, as the browser tells them: its document's origin, as OriginOf writes one, and whether that
    // document is the tab's own rather than a frame's inside it.
    std::string origin{};
    bool isMainFrame = false;

    bool Covers(const ScriptContext& other) const { return session == other.session && (id == 0 || id == other.id); }
};

class PageListener {
public:
    virtual ~PageListener() = default;

    virtual void OnCreated() {}
    virtual void OnLoadStart(const std::string& /*url*/) {}
    virtual void OnLoadEnd(int /*status*/, const std::string& /*url*/) {}
    // The URL is empty for an inner frame.
    virtual void OnLoadError(int /*code*/, const std::string& /*url*/, const std::string& /*text*/) {}
    // For a request from the tab's own process, which does not say which of its frames asked, `from` is the main
    // frame's document.
    virtual void OnWindowRequest(const ScriptContext& /*from*/, const std::string& /*url*/) {}
    virtual void OnFocus() {}
    // From `send` in the page's script, which any script of the sending document can call.
    virtual void OnMessage(Page& /*page*/, const ScriptContext& /*from*/, const Json::Value& /*message*/) {}
    virtual void OnContextsReleased(const ScriptContext& /*released*/) {}
};

struct PageSetup {
    std::string url;
    // Runs in every frame before the page's own scripts. It talks to the listener with `send(type, members)`, and hears
    // Page::Deliver with `on(type, handler)`.
    std::string script;
    std::shared_ptr<PageListener> listener = std::make_shared<PageListener>();
};

using PageTask = std::function<void(Page&)>;

} // namespace engine
