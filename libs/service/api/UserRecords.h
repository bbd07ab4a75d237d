// The record of the logged-in user's profile. No Win32, no stores; any thread.
#pragma once

#include <cstdint>
#include <string>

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
