#include "device/PhoneFarm.h"

namespace sim {

Phone& PhoneFarm::Get(const std::string& padCode) {
    return m_phones.Lock()->try_emplace(padCode, padCode, m_checkAccess).first->second;
}

void PhoneFarm::Reset() {
    auto phones = m_phones.Lock();
    for (auto& [padCode, phone] : *phones)
        phone.Reset();
}

} // namespace sim
