#include "session/DataManager.h"

#include "base/CurrentUser.h"
#include "base/Text.h"

namespace playkit {
namespace {

void ReadBitRates(std::string_view text, std::vector<int>& rates) {
    const std::vector<std::string> parts = util::StringU::Split(text, ",");
    if (parts.size() != kLevelCount)
        return;
    rates.clear();
    for (const std::string& part : parts) {
        if (const auto rate = base::ParseNumber(part); rate && util::StringU::IsDigits(part))
            rates.push_back(*rate);
    }
}

void ReadFrameRate(int framesPerSecond, int& rate) {
    constexpr int kHighest = 99;
    if (framesPerSecond >= 1 && framesPerSecond <= kHighest)
        rate = framesPerSecond;
}

} // namespace

void DataManager::SetUserInfo(PlayUser user) {
    m_user = std::move(user);
    base::SetCurrentUser({m_user.nUserId, m_user.strUserAccount, m_user.userMobilePhone});
}

void DataManager::SetH265BitRates(std::string_view text) {
    ReadBitRates(text, m_rates.h265BitRates);
}

void DataManager::SetH264BitRates(std::string_view text) {
    ReadBitRates(text, m_rates.h264BitRates);
}

void DataManager::SetControlMaxFps(int framesPerSecond) {
    ReadFrameRate(framesPerSecond, m_rates.controlMaxFps);
}

void DataManager::SetControlMaxFpsMaxSpeed(int framesPerSecond) {
    ReadFrameRate(framesPerSecond, m_rates.controlMaxFpsMaxSpeed);
}

} // namespace playkit
