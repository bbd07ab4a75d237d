#include "device/PhoneFarm.h"

#include <algorithm>

namespace sim {

Phone& PhoneFarm::Get(const std::string& padCode) {
    return m_phones.Lock()->try_emplace(padCode, padCode, m_checkAccess).first->second;
}

void PhoneFarm::Reset() {
    // Not under the lock: a phone waits for its access checks, whose owner may itself be asking for a phone.
    std::vector<Phone*> phones;
    std::ranges::transform(*m_phones.Lock(), std::back_inserter(phones), [](auto& entry) { return &entry.second; });
    std::ranges::for_each(phones, &Phone::Reset);
}

} // namespace sim
