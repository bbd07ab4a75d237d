// All simulated phones, each made when it is first asked for. Any thread.
#pragma once

#include "base/Guarded.h"
#include "device/Phone.h"

#include <map>
#include <memory>
#include <vector>

namespace sim {

class PhoneFarm {
public:
    explicit PhoneFarm(AccessCheck checkAccess) : m_checkAccess(std::move(checkAccess)) {}

    // The phone lives, and keeps its ports, as long as the farm.
    Phone& Get(const std::string& padCode);
    // Makes those of these phones that are not there yet on a few threads at once, since each waits for the system
    // while it opens its ports; a page of a long list would otherwise open them one after the other.
    void Prepare(const std::vector<std::string>& padCodes);
    // See `Phone::Reset`.
    void Reset();

private:
    AccessCheck m_checkAccess;
    base::Guarded<std::map<std::string, std::unique_ptr<Phone>>> m_phones;
};

} // namespace sim
