// All simulated phones, each made when it is first asked for. Any thread.
#pragma once

#include "base/Guarded.h"
#include "device/Phone.h"

#include <map>

namespace sim {

class PhoneFarm {
public:
    explicit PhoneFarm(AccessCheck checkAccess) : m_checkAccess(std::move(checkAccess)) {}

    // The phone lives, and keeps its ports, as long as the farm.
    Phone& Get(const std::string& padCode);
    // See `Phone::Reset`.
    void Reset();

private:
    AccessCheck m_checkAccess;
    base::Guarded<std::map<std::string, Phone>> m_phones;
};

} // namespace sim
