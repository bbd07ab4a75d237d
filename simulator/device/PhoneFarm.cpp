#include "device/PhoneFarm.h"

#include "base/Threads.h"

#include <algorithm>

namespace sim {
namespace {

constexpr std::size_t kMakers = 8;

} // namespace

Phone& PhoneFarm::Get(const std::string& padCode) {
    auto phones = m_phones.Lock();
    auto& phone = (*phones)[padCode];
    if (!phone)
        phone = std::make_unique<Phone>(padCode, m_checkAccess);
    return *phone;
}

void PhoneFarm::Prepare(const std::vector<std::string>& padCodes) {
    std::vector<std::string> missing;
    {
        const auto phones = m_phones.Lock();
        std::ranges::copy_if(padCodes, std::back_inserter(missing),
                             [&](const std::string& padCode) { return !phones->contains(padCode); });
    }
    std::vector<std::unique_ptr<Phone>> made(missing.size());
    {
        std::vector<std::jthread> makers;
        for (std::size_t maker = 0; maker < std::min(kMakers, missing.size()); ++maker) {
            makers.push_back(base::StartThread("phone_maker", [&, maker](const std::stop_token&) {
                for (std::size_t index = maker; index < missing.size(); index += kMakers)
                    made[index] = std::make_unique<Phone>(missing[index], m_checkAccess);
            }));
        }
    }
    // One that was asked for meanwhile stays; the copy made here closes its ports again.
    auto phones = m_phones.Lock();
    for (std::size_t index = 0; index < missing.size(); ++index)
        phones->try_emplace(missing[index], std::move(made[index]));
}

void PhoneFarm::Reset() {
    // Not under the lock: a phone waits for its access checks, whose owner may itself be asking for a phone.
    std::vector<Phone*> phones;
    std::ranges::transform(*m_phones.Lock(), std::back_inserter(phones),
                           [](auto& entry) { return entry.second.get(); });
    std::ranges::for_each(phones, &Phone::Reset);
}

} // namespace sim
