#include "service/HttpUploadRequest.h"

namespace upload {

std::optional<int> ServerReply::ResultCode() const {
    if (!json.isObject() || !json["resultCode"].isInt())
        return std::nullopt;
    return json["resultCode"].asInt();
}

std::string ServerReply::ResultInfo() const {
    return json.isObject() && json["resultInfo"].isString() ? json["resultInfo"].asString() : text;
}

} // namespace upload
