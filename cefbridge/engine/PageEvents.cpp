#include "cefbridge/engine/PageEvents.h"

namespace engine {

using base::JsonField;
using base::JsonMember;

DevToolsMessage ReadDevToolsMessage(std::string_view text) {
    const Json::Value message = base::ParseJson(text).value_or(Json::Value());
    return {JsonField<int>(message, "id"), JsonMember(message, "result"), JsonField<std::string>(message, "sessionId"),
            JsonField<std::string>(message, "method"), JsonMember(message, "params")};
}

BindingCall ReadBindingCall(const Json::Value& params) {
    return {JsonField<int>(params, "executionContextId"),
            base::ParseJson(JsonField<std::string>(params, "payload")).value_or(Json::Value())};
}

CreatedContext ReadCreatedContext(const Json::Value& params) {
    const Json::Value& context = JsonMember(params, "context");
    const Json::Value& about = JsonMember(context, "auxData");
    return {JsonField<int>(context, "id"), JsonField<std::string>(context, "origin"),
            JsonField<std::string>(about, "frameId"), JsonField<bool>(about, "isDefault")};
}

} // namespace engine
