// What the bridge reads from the browser's messages on the DevTools connection. A member of the wrong type reads as
// a missing one, so that a message nobody meant to send is dropped or refused like a malformed one. No Win32; any
// thread.
#pragma once

#include "base/Json.h"

#include <string>
#include <string_view>

namespace engine {

struct DevToolsEvent {
    // Empty for the browser itself.
    std::string session;
    std::string method;
    const Json::Value& params;
};

// A reply to a command, or an event.
struct DevToolsMessage {
    // The command's id, or 0 when this is no reply.
    int replyTo = 0;
    // Null when the command failed.
    Json::Value result;
    // Empty for the browser itself.
    std::string session;
    // Empty when this is no event.
    std::string method;
    Json::Value params;
};

// Neither reply nor event when the text is no JSON object.
DevToolsMessage ReadDevToolsMessage(std::string_view text);

// "Runtime.bindingCalled": a page's message through `send`.
struct BindingCall {
    // 0 when the browser does not say.
    int context = 0;
    // Null when the payload is no JSON.
    Json::Value message;
};

BindingCall ReadBindingCall(const Json::Value& params);

// "Runtime.executionContextCreated".
struct CreatedContext {
    int id = 0;
    std::string origin;
    std::string frame;
    // The frame's own document, not an extension's or the debugger's world in it.
    bool isDefault = false;
};

CreatedContext ReadCreatedContext(const Json::Value& params);

} // namespace engine
