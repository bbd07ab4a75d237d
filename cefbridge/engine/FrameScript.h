// The script that every frame runs first: the channel to the engine, and what a headless browser cannot show by
// itself, which is the pointer's shape, a <select>'s list, the context menu and the clipboard. Any thread.
#pragma once

#include "base/Json.h"

namespace engine {

// The function through which the script sends its messages.
inline constexpr char kBindingName[] = "__tessaruneSend";

std::string MakeFrameScript(std::string_view ownersScript);

// The expression that hands a message to the script's handler of that type.
std::string MakeDelivery(const char* type, const Json::Value& message);

// Gives [address, text]. A JSON or text document is read without the controls that the browser shows around it.
inline constexpr char kReadText[] = R"js([location.href, (/html|xml/.test(document.contentType)
    ? document.body?.innerText : (document.querySelector('pre') ?? document.body)?.textContent) ?? ''])js";

} // namespace engine
