// What the page script sends to the host, read from its message. A member of the wrong type reads as a missing one.
// No Win32; any thread.
#pragma once

#include "base/Json.h"

#include <optional>
#include <string>

namespace cefBridge {

// "CallCppFunction": the page calls a function of the host.
struct HostCall {
    // Of the callback that waits for the answer.
    int id = 0;
    std::string name;
    std::string json;
};

// Nothing without an id, since no callback would hear an answer.
std::optional<HostCall> ReadHostCall(const Json::Value& message);

// "ExecuteCppCallback": the page answers a call of one of its functions.
struct PageAnswer {
    std::string name;
    std::string json;
    // The function is not registered.
    bool error = false;
};

PageAnswer ReadPageAnswer(const Json::Value& message);

} // namespace cefBridge
