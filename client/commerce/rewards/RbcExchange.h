// The sums of exchanging red beans for days of device time. Plain values, no Win32.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace rbc {

// Above this a balance reads "100w+".
inline constexpr int64_t kShownBalanceLimit = 1'000'000;

// "剩余：1234", or "剩余：100w+".
std::string BalanceText(int64_t balance);
// What is left after `days` at `rate` beans a day, or "红豆不足！" when nothing would be.
std::string RemainderText(int64_t balance, int64_t days, int64_t rate);
// The days in the field: its leading digits, 0 when there are none.
int64_t DaysOf(const std::string& text);

// Why the days in the field cannot be exchanged; nothing when they can.
std::optional<std::string> RefuseDays(const std::string& text);

} // namespace rbc
