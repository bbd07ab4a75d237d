// One browser of the host's: passes its page's events on to the host's callbacks, and carries the calls between the
// page object `CefWebInstance` and the host. The engine's thread, unless a member says otherwise.
#pragma once

#include "base/Guarded.h"
#include "cefbridge/engine/PageListener.h"

#include <windows.h>

#include <set>

namespace cefBridge {

class BrowserHandler final : public engine::PageListener {
public:
    // The address is the first that the host loads.
    BrowserHandler(int id, HWND parent, const std::string& url);

    // Defines `CefWebInstance`.
    static std::string_view PageScript();

    // An address that the host loads: from then on, a main frame's document of its origin may reach the host.
    void Load(engine::Page& page, const std::string& url);

    // Any thread. False when the name is registered already.
    bool RegisterCppFunction(const std::string& name) { return m_hostFunctions.Lock()->insert(name).second; }
    void CallJsFunction(engine::Page& page, const std::string& name, const std::string& json) const;

private:
    void OnCreated() override;
    void OnLoadStart(const std::string& url) override;
    void OnLoadEnd(int status, const std::string& url) override;
    void OnLoadError(int code, const std::string& url, const std::string& text) override;
    void OnWindowRequest(const engine::ScriptContext& from, const std::string& url) override;
    void OnFocus() override;
    void OnMessage(engine::Page& page, const engine::ScriptContext& from, const Json::Value& message) override;
    void OnContextsReleased(const engine::ScriptContext& released) override;

    void AllowOriginOf(const std::string& url);
    // Only the page's own document, of an origin that the host has loaded, may call the host, give it functions or ask
    // it for windows: not the frames inside it, nor a site that it has gone to by itself.
    bool MayReachHost(const engine::ScriptContext& from, const char* what) const;
    void OnCallCppFunction(engine::Page& page, const engine::ScriptContext& from, const Json::Value& call) const;
    void OnExecuteCppCallback(const Json::Value& message) const;

    const int m_id;
    const HWND m_parent;
    base::Guarded<std::set<std::string>> m_hostFunctions;
    // Those of the addresses that the host has loaded.
    std::set<std::string> m_origins;
    // The functions themselves live in their frames.
    std::map<std::string, engine::ScriptContext> m_pageFunctions;
};

} // namespace cefBridge
