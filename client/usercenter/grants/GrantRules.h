// What the grant windows accept and show. Plain functions; any thread.
#pragma once

#include "service/api/GrantRecords.h"

#include <optional>
#include <string>
#include <string_view>

// The day limit of one grant when the service names none.
inline constexpr int kDefaultGrantDayLimit = 3;

// The whole days that a device has left: the service's count, else from its expiry, in milliseconds since 1970.
int DaysLeft(int leftOnlineTime, int64_t expireMs, int64_t nowMs);

// The days as the edit shows them once it has lost the focus: at most the days left, "0" for nothing valid.
std::string ClampGrantDays(std::string_view typed, int daysLeft);

struct GrantForm {
    // Absent for a grant by code.
    std::optional<std::string_view> account;
    std::string_view days;
    int daysLeft = 0;
    int dayLimit = 0;
    bool agreed = false;
};

// The tip for the first fault, or nothing.
std::optional<std::string> CheckGrantForm(const GrantForm& form);

// The redeeming tab's checks.
std::optional<std::string> CheckRedeemForm(bool agreed, std::string_view code, bool wantsPicture,
                                           std::string_view picture);

// "指定账号授权", "授权码授权", or empty.
std::string GrantModeText(GrantMode mode);
// The end of the grant, in China's time.
std::string GrantExpiry(const GrantDetail& grant);
