#include "service/api/LocationRecords.h"

std::optional<LbsCollectList> LbsCollectList::Parse(const Json::Value& response) {
    if (!base::JsonMember(response, "list").isArray())
        return std::nullopt;
    LbsCollectList parsed;
    base::ReadJson(response, parsed);
    return parsed;
}

std::optional<SavedLbsCollect> SavedLbsCollect::Parse(const Json::Value& response) {
    SavedLbsCollect saved;
    saved.collectId = base::JsonField<std::string>(response, "Id");
    if (saved.collectId.empty())
        saved.collectId = base::JsonField<std::string>(response, "id");
    return saved;
}

std::optional<LbsCollectChange> LbsCollectChange::Parse(const Json::Value& response) {
    const Json::Value& result = base::JsonMember(response, "result");
    if (result.isNull())
        return LbsCollectChange{};
    // The service says "1", 1 or true when it has done it.
    const auto done = base::detail::JsonInteger(result);
    return LbsCollectChange{done.value_or(0) != 0};
}
