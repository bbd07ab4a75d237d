// The records of the user's favourite places and of their changes, and their readers. No Win32, no stores; any
// thread.
#pragma once

#include "base/Json.h"
#include "service/AccountData.h"

#include <optional>
#include <string>
#include <vector>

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
