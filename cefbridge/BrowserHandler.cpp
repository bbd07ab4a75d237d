#include "cefbridge/BrowserHandler.h"

#include "base/Encoding.h"
#include "base/Log.h"
#include "cefbridge/HostCallbackRegistry.h"
#include "cefbridge/HostCalls.h"
#include "cefbridge/engine/BrowserProcess.h"
#include "cefbridge/engine/Page.h"

namespace cefBridge {
namespace {

using base::JsonField;
using base::JsonObject;

constexpr char kJsFunctionMissing[] = R"({"message":"JS函数未注册"})";
constexpr char kCppFunctionMissing[] = R"({"message":"C++函数未注册"})";

// Runs in every frame, so callbacks and functions end with their document. `send` and `on` are the engine's.
constexpr std::string_view kPageScript = R"js(
const pending = new Map();
const functions = new Map();
let nextId = 0;
const parse = text => { try { return JSON.parse(text); } catch { return undefined; } };
const demand = holds => { if (!holds) throw new Error('Invalid arguments.'); };

globalThis.CefWebInstance = {
    call(name, arg1, arg2) {
        const [json, callback] = typeof arg1 === 'function' ? ['{}', arg1] : [JSON.stringify(arg1), arg2];
        demand(typeof name === 'string' && typeof json === 'string' && typeof callback === 'function');
        if (pending.has(nextId))
            throw new Error('function_name exception');
        pending.set(nextId, callback);
        send('CallCppFunction', {name, json, id: nextId});
        nextId = (nextId + 1) | 0;
    },
    register(name, callback) {
        demand(typeof name === 'string' && typeof callback === 'function');
        if (functions.has(name))
            throw new Error('Failed to register function.');
        functions.set(name, callback);
        send('RegisterJsFunction', {name});
    },
};

on('ExecuteJsCallback', ({id, error, json}) => {
    const callback = pending.get(id);
    pending.delete(id);
    callback?.(error, parse(json));
});

on('CallJsFunction', ({name, json}) => {
    const callback = functions.get(name);
    if (!callback)
        return send('ExecuteCppCallback', {name, error: true});
    const result = callback(parse(json));
    if (result !== null && typeof result === 'object')
        send('ExecuteCppCallback', {name, json: JSON.stringify(result)});
});
)js";

HostCallbackRegistry& Host() {
    return HostCallbackRegistry::instance();
}

} // namespace

BrowserHandler::BrowserHandler(int id, HWND parent, const std::string& url) : m_id(id), m_parent(parent) {
    AllowOriginOf(url);
}

std::string_view BrowserHandler::PageScript() {
    return kPageScript;
}

void BrowserHandler::Load(engine::Page& page, const std::string& url) {
    AllowOriginOf(url);
    page.Navigate(url);
}

void BrowserHandler::AllowOriginOf(const std::string& url) {
    if (std::string origin = engine::OriginOf(url); !origin.empty())
        m_origins.insert(std::move(origin));
}

void BrowserHandler::CallJsFunction(engine::Page& page, const std::string& name, const std::string& json) const {
    // A registration may still be on its way, so it is the main frame that says when a name is unknown.
    const auto known = m_pageFunctions.find(name);
    page.Deliver(known == m_pageFunctions.end() ? engine::ScriptContext() : known->second, "CallJsFunction",
                 JsonObject({{"name", name}, {"json", json}}));
}

void BrowserHandler::OnCreated() {
    Host().browserCreated.Tell(m_id, m_parent, m_id);
}

void BrowserHandler::OnLoadStart(const std::string& url) {
    Host().loadStarted.Tell(m_id, url);
}

void BrowserHandler::OnLoadEnd(int status, const std::string& url) {
    Host().loadEnded.Tell(m_id, status, url, "OnLoadEnd");
}

void BrowserHandler::OnLoadError(int code, const std::string& url, const std::string& text) {
    Host().loadEnded.Tell(m_id, code, url, "load error," + text);
}

void BrowserHandler::OnWindowRequest(const engine::ScriptContext& from, const std::string& url) {
    if (MayReachHost(from, "a window request"))
        Host().windowRequested.Tell(m_id, url.empty() ? nullptr : U2W(url).c_str());
}

void BrowserHandler::OnFocus() {
    Host().focused.Tell(m_id);
}

void BrowserHandler::OnMessage(engine::Page& page, const engine::ScriptContext& from, const Json::Value& message) {
    const auto type = JsonField<std::string>(message, "type");
    if (type == "CallCppFunction")
        OnCallCppFunction(page, from, message);
    else if (type == "ExecuteCppCallback" && MayReachHost(from, "an answer"))
        OnExecuteCppCallback(message);
    else if (type == "RegisterJsFunction" && MayReachHost(from, "a function"))
        m_pageFunctions.try_emplace(JsonField<std::string>(message, "name"), from);
}

void BrowserHandler::OnContextsReleased(const engine::ScriptContext& released) {
    std::erase_if(m_pageFunctions, [&](const auto& function) { return released.Covers(function.second); });
}

void BrowserHandler::OnCallCppFunction(engine::Page& page, const engine::ScriptContext& from,
                                       const Json::Value& call) const {
    const std::optional<HostCall> read = ReadHostCall(call);
    const bool allowed = MayReachHost(from, "a call");
    if (!read)
        return;
    const bool known = allowed && m_hostFunctions.Lock()->contains(read->name);
    if (known)
        Host().hostCalled.Tell(m_id, m_parent, U2W(read->name).c_str(), U2W(read->json).c_str(), L"");
    // A refused call is answered as one of a name that is not registered, so that its callback does not wait for ever.
    page.Deliver(from, "ExecuteJsCallback",
                 JsonObject({{"id", read->id}, {"error", !known}, {"json", known ? "" : kCppFunctionMissing}}));
    if (allowed && !known)
        Host().callFailed.Tell(m_id, m_parent, ENCEFErrorType::CppFunctionNotRegistered, U2W(kCppFunctionMissing));
}

bool BrowserHandler::MayReachHost(const engine::ScriptContext& from, const char* what) const {
    if (from.isMainFrame && m_origins.contains(from.origin))
        return true;
    // Without what was sent, which may come from anybody.
    TS_LOG_WARNING("%s from %s of \"%s\" is refused", what, from.isMainFrame ? "the page" : "a frame",
                   from.origin.c_str());
    return false;
}

void BrowserHandler::OnExecuteCppCallback(const Json::Value& message) const {
    const PageAnswer answer = ReadPageAnswer(message);
    if (answer.error)
        Host().callFailed.Tell(m_id, m_parent, ENCEFErrorType::JsFunctionNotRegistered, U2W(kJsFunctionMissing));
    else
        Host().pageAnswered.Tell(m_id, m_parent, U2W(answer.name).c_str(), U2W(answer.json).c_str());
}

} // namespace cefBridge
