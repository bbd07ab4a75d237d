// The requests for the logged-in user's profile.
#pragma once

#include "service/Request.h"

struct UserProfile {
    int64_t externalUserId = 0;
    std::string imageUrl;
    std::string nickName;
    std::string userEmail;
    std::string userMobilePhone;
    bool passwordNotExist = false;

    void Fields(auto& field) {
        field("externalUserId", externalUserId);
        field("imageUrl", imageUrl);
        field("nickName", nickName);
        field("userEmail", userEmail);
        field("userMobilePhone", userMobilePhone);
        field("passwordNotExist", passwordNotExist);
    }
};

namespace api {

// Fills the user record.
Request<UserProfile> RequestFindUser();
// Also writes the picture to util::Path::GetUserHeadPath. Fails for a user without one.
Request<Picture> RequestUserHeadImage();

} // namespace api
