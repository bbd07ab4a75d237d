#include "cefbridge/HostCalls.h"

namespace cefBridge {

using base::JsonField;

std::optional<HostCall> ReadHostCall(const Json::Value& message) {
    const auto id = JsonField<std::optional<int>>(message, "id");
    if (!id)
        return std::nullopt;
    return HostCall{*id, JsonField<std::string>(message, "name"), JsonField<std::string>(message, "json")};
}

PageAnswer ReadPageAnswer(const Json::Value& message) {
    return {JsonField<std::string>(message, "name"), JsonField<std::string>(message, "json"),
            JsonField<bool>(message, "error")};
}

} // namespace cefBridge
