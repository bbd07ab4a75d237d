// The user's favourite places, which the location window lists and changes.
#pragma once

#include "service/AccountData.h"
#include "service/Request.h"
#include "service/api/LocationRecords.h"

namespace api {

// Stored in AccountData::favourites.
Request<LbsCollectList> RequestLbsCollects();
// Coordinates are the texts that the map page is given, with six decimals.
Request<SavedLbsCollect> RequestSaveLbsCollect(const std::string& longitude, const std::string& latitude,
                                               const std::string& alias);
Request<LbsCollectChange> RequestRenameLbsCollect(const std::string& collectId, const std::string& alias);
Request<LbsCollectChange> RequestDeleteLbsCollect(const std::string& collectId);

} // namespace api
