/*
 * Works out what the level window shows from sign-in and score data, without touching a control.
 * The week and the marker share one rule: day 7 closes a strip of seven, so multiples of 7 belong
 * to the last column and not to the next week. The functions keep no state, and those that choose
 * a month or a milestone have a defined answer when the data has none.
 */
#include "commerce/rewards/GradeMaths.h"

#include "base/Time.h"

#include <algorithm>
#include <cstdio>

namespace grade {
namespace {

constexpr int kColumnPitch = 67;
constexpr int kFirstColumnLeft = 108;
constexpr int kMarkerWidth = 50;
constexpr int kMarkerBottom = 286;
constexpr int kTallTop = 242;
constexpr int kShortTop = 262;
constexpr int kPanelShortHeight = 136;
constexpr int kPanelBase = 76;
constexpr int kLabelHeight = 20;
constexpr int kFixedChildren = 2;
constexpr int kMonthsInYear = 12;

// With amount 5 and unit 红豆 it looks for 5红豆 and wraps the first match in a colour tag. No award,
// or a text without it, leaves the remark unchanged.
void MarkFirst(std::string& text, int amount, const std::string& unit) {
    if (amount <= 0)
        return;
    const std::string plain = std::to_string(amount) + unit;
    const size_t at = text.find(plain);
    if (at != std::string::npos)
        text.replace(at, plain.size(), "<c #FF616A>" + plain + "</c>");
}

} // namespace

// 7 / 7 is 1 but day 7 still ends the first week, so exact multiples step back: 7 gives 1 to 7, 8
// gives 8 to 14, and 14 also gives 8 to 14. Negative counts are raised to the first week.
Week WeekOf(int signedDays) {
    int week = signedDays / kDaysShown;
    if (signedDays > 0 && signedDays % kDaysShown == 0)
        --week;
    week = std::max(week, 0);
    return {week * kDaysShown + 1, week * kDaysShown + kDaysShown};
}

// Scores 100 and 300 with 150 reached give 50 * 100 / 200 = 25. The sums are in 64 bits, so the
// factor 100 cannot overflow, and a span of 0 or less returns before the division.
int LevelProgress(const UserAssets& assets) {
    const int64_t span = int64_t{assets.nextScoreAmount} - assets.currentScoreAmount;
    if (span <= 0)
        return 0;
    const int64_t done = int64_t{assets.scoreAmount} - assets.currentScoreAmount;
    return static_cast<int>(std::clamp<int64_t>(done * 100 / span, 0, 100));
}

// Takes the list by value because it sorts it; the stable sort keeps the given order among
// milestones of the same day. With 7 days signed, a milestone of day 7 is still chosen.
std::optional<SigninMilestone> NextMilestone(std::vector<SigninMilestone> milestones, int signedDays) {
    std::ranges::stable_sort(milestones, {}, &SigninMilestone::conditionValueStart);
    const auto next = std::ranges::find_if(
        milestones, [signedDays](const SigninMilestone& m) { return m.conditionValueStart >= signedDays; });
    if (next == milestones.end())
        return std::nullopt;
    return *next;
}

std::string MarkRemark(const SigninMilestone& milestone) {
    std::string text = milestone.remark;
    MarkFirst(text, milestone.rbcAward, "红豆");
    MarkFirst(text, milestone.scoreAward, "积分");
    return text;
}

// Day 14 has remainder 0 and takes column 7: left 7 * 67 + 108 = 577, right 627. The bottom is
// fixed and only the top moves, so two rewards make a marker 44 high and one makes it 24.
Marker PlaceMarker(int day, int rbcAward, int scoreAward) {
    Marker marker;
    const int column = day % kDaysShown == 0 ? kDaysShown : day % kDaysShown;
    marker.tall = rbcAward > 0 && scoreAward > 0;
    marker.left = column * kColumnPitch + kFirstColumnLeft;
    marker.right = marker.left + kMarkerWidth;
    marker.top = marker.tall ? kTallTop : kShortTop;
    marker.bottom = kMarkerBottom;
    if (scoreAward > 0)
        marker.labels.push_back("+" + std::to_string(scoreAward) + "积分");
    if (rbcAward > 0)
        marker.labels.push_back("+" + std::to_string(rbcAward) + "红豆");
    return marker;
}

std::vector<std::string> AwardLabels(int scoreAward, int rbcAward, int timesAward) {
    std::vector<std::string> labels;
    if (scoreAward > 0)
        labels.push_back("+" + std::to_string(scoreAward) + "积分");
    if (rbcAward > 0)
        labels.push_back("+" + std::to_string(rbcAward) + "红豆");
    if (timesAward > 0)
        labels.push_back("+" + std::to_string(timesAward) + "分钟");
    return labels;
}

// `children` includes the two fixed ones. Up to 3 give 136; 4 give 4 * 20 + 76 = 156, and each
// further label adds 20.
int SuccessPanelHeight(int children) {
    return children < kFixedChildren + 2 ? kPanelShortHeight : children * kLabelHeight + kPanelBase;
}

SignOffer OfferOf(const SigninInfo& signin, bool signedToday) {
    if (!signin.RunsDailySignin())
        return SignOffer::NoTask;
    return signedToday ? SignOffer::SignedToday : SignOffer::SignIn;
}

// Year and month are enough, so "2026-12" gives 12. Empty text, or a month such as 13, gives 0.
int MonthOf(const std::string& signinMonth) {
    int year = 0;
    int month = 0;
    int day = 0;
    if (std::sscanf(signinMonth.c_str(), "%d-%d-%d", &year, &month, &day) < 2)
        return 0;
    return month >= 1 && month <= kMonthsInYear ? month : 0;
}

// Days without a finish time count as 0 and cannot become the newest; if none has one, the month
// of nowMs is used.
int MonthShown(const SigninInfo& signin, int64_t nowMs) {
    if (const int named = MonthOf(signin.signinMonth))
        return named;
    int64_t newest = 0;
    for (const SigninDay& day : signin.userSigninList)
        newest = std::max(newest, day.finishTime);
    const int signedIn = newest > 0 ? MonthOf(util::time::FormatTime(newest, "%Y-%m-%d")) : 0;
    return signedIn ? signedIn : MonthOf(util::time::FormatTime(nowMs, "%Y-%m-%d"));
}

} // namespace grade
