#include "base/CurrentUser.h"

#include "base/Guarded.h"

namespace base {
namespace {

Guarded<UserIdentity>& User() {
    static Guarded<UserIdentity> user;
    return user;
}

} // namespace

void SetCurrentUser(UserIdentity user) {
    User().Exchange(std::move(user));
}

UserIdentity GetCurrentUser() {
    return User().Snapshot();
}

} // namespace base
