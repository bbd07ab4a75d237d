// The requests for the logged-in user's profile.
#pragma once

#include "service/Request.h"
#include "service/api/UserRecords.h"

namespace api {

// Fills the user record.
Request<UserProfile> RequestFindUser();
// Also writes the picture to util::Path::GetUserHeadPath. Fails for a user without one.
Request<Picture> RequestUserHeadImage();

} // namespace api
