// What all play windows of a process have in common. UI thread only, except for the atomic members.
#pragma once

#include "base/Singleton.h"
#include "session/PlayLevels.h"

#include <atomic>
#include <string>
#include <string_view>

#include <windows.h>

namespace playkit {

struct PlayUser {
    std::int64_t externalUserId = 0;
    std::string userMobilePhone;
    std::string strUserAccount;
    std::string strSessionId;
    std::int64_t nUserId = 0;
};

class DataManager : public vokt::singleton<DataManager> {
public:
    // Also makes this user's folder the library's user folder.
    void SetUserInfo(PlayUser user);
    const PlayUser& User() const { return m_user; }

    // Four comma-separated rates in kbit/s; a text with another number of parts changes nothing.
    void SetH265BitRates(std::string_view text);
    void SetH264BitRates(std::string_view text);
    // The frame rate of levels 1 to 3, and of level 4. A value outside 1 to 99 changes nothing.
    void SetControlMaxFps(int framesPerSecond);
    void SetControlMaxFpsMaxSpeed(int framesPerSecond);
    const VideoRates& Rates() const { return m_rates; }

    std::string GetVerFormat() const { return verformat; }

    HWND mainWnd = nullptr;
    // The windows live in the client's process, and one of them leads the others.
    std::atomic<bool> syncMode = false;
    int playerWindowVersion = 1;
    std::string verformat;
    std::atomic<int> windowCount = 0;
    std::atomic<int> recordCount = 0;

private:
    PlayUser m_user;
    VideoRates m_rates;
};

} // namespace playkit
