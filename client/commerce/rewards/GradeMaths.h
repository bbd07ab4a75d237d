// The numbers of the level window: the week of sign-in days that its strip shows, the next reward milestone and where
// its marker stands, the progress to the next level and the sign-in success panel. Plain values, no Win32.
#pragma once

#include "service/MemberData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace grade {

inline constexpr int kDaysShown = 7;

// The seven days of the strip: days 1 to 7 until the seventh is signed, then 8 to 14, and so on.
struct Week {
    int first = 1;
    int last = kDaysShown;
};
Week WeekOf(int signedDays);

// Percent of the way from the present level's score to the next one's, 0 to 100.
int LevelProgress(const UserAssets& assets);

// The first milestone, by its day, that is not yet behind: its day is at least the days signed.
std::optional<SigninMilestone> NextMilestone(std::vector<SigninMilestone> milestones, int signedDays);
// The remark with the first "<n>红豆" and "<n>积分" of the milestone's rewards in the accent colour.
std::string MarkRemark(const SigninMilestone& milestone);

// Where the marker of a milestone stands above the strip, in unscaled pixels of the window.
struct Marker {
    // Both rewards take the taller panel.
    bool tall = false;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    // "+10积分", "+5红豆", in this order.
    std::vector<std::string> labels;
};
Marker PlaceMarker(int day, int rbcAward, int scoreAward);

// The labels of the success panel, in order, and the panel's height once they are added below its two fixed children.
std::vector<std::string> AwardLabels(int scoreAward, int rbcAward, int timesAward);
int SuccessPanelHeight(int children);

// What the sign-in button offers.
enum class SignOffer { NoTask, SignedToday, SignIn };
SignOffer OfferOf(const SigninInfo& signin, bool signedToday);

// The month in "2026-12-01", 0 when the text names none from 1 to 12.
int MonthOf(const std::string& signinMonth);
// The month that the calendar heads, in China time: the one that the service names, else that of the newest signed
// day, else the present one (milliseconds since 1970 on the service's clock).
int MonthShown(const SigninInfo& signin, int64_t nowMs);

} // namespace grade
