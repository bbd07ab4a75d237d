// The user's favourite places, which the location window lists and changes.
#pragma once

#include "service/AccountData.h"
#include "service/Request.h"

struct LbsCollectList {
    std::vector<LbsCollect> list;

    void Fields(auto& field) { field("list", list); }
    // A reply without a list leaves the stored one as it was.
    static std::optional<LbsCollectList> Parse(const Json::Value& response);
};

// The id that the service gave a new favourite; empty when it named none.
struct SavedLbsCollect {
    std::string collectId;

    static std::optional<SavedLbsCollect> Parse(const Json::Value& response);
};

// A rename or delete that the service reports as done or not.
struct LbsCollectChange {
    bool done = true;

    static std::optional<LbsCollectChange> Parse(const Json::Value& response);
};

namespace api {

// Stored in AccountData::favourites.
Request<LbsCollectList> RequestLbsCollects();
// Coordinates are the texts that the map page is given, with six decimals.
Request<SavedLbsCollect> RequestSaveLbsCollect(const std::string& longitude, const std::string& latitude,
                                               const std::string& alias);
Request<LbsCollectChange> RequestRenameLbsCollect(const std::string& collectId, const std::string& alias);
Request<LbsCollectChange> RequestDeleteLbsCollect(const std::string& collectId);

} // namespace api
