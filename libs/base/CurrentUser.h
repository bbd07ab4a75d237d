// Who is logged in, as far as folders, hot keys and reports need to know. The session store tells the client's copy
// and the play data tells the play library's. Any thread.
#pragma once

#include <cstdint>
#include <string>

namespace base {

struct UserIdentity {
    std::int64_t id = 0; // 0: nobody
    std::string account{};
    std::string mobilePhone{};
};

void SetCurrentUser(UserIdentity user);
UserIdentity GetCurrentUser();

} // namespace base
