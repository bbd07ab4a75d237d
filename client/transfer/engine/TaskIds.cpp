#include "transfer/engine/FileHandleObserver.h"

#include "base/Guarded.h"
#include "base/Time.h"

#include <set>

namespace {

constexpr int64_t kIdRange = 10'000'000;

} // namespace

// The time in milliseconds, folded into the range the service keeps; a clash with an id given before moves on.
int FileHandleMangerObserver::NewTaskId() {
    static base::Guarded<std::set<int>> given;
    auto ids = given.Lock();
    int id = static_cast<int>(CommonUtil::GetTimeStampMs() % kIdRange);
    while (id == 0 || ids->contains(id))
        id = static_cast<int>((id + 1) % kIdRange);
    ids->insert(id);
    return id;
}
