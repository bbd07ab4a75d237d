#include "account/menu/MenuLayout.h"

namespace {

constexpr int kHeader = 64;
constexpr int kRow = 28;
// Personal centre, auto-renewal, gifts, red beans, orders, activation codes, grants, switching and logging out.
constexpr int kFixedRows = 9;
constexpr int kRules = 3;
constexpr int kRuleHeight = 9;
constexpr int kSignRow = 36;
constexpr int kFrame = 2 * 4;
constexpr int kMostShown = 99;

} // namespace

int MenuHeight(const MenuRows& rows) {
    const int shownRows = kFixedRows + (rows.wallet ? 1 : 0);
    return kFrame + kHeader + shownRows * kRow + kRules * kRuleHeight + (rows.signIn ? kSignRow : 0);
}

std::string BadgeText(int waiting) {
    if (waiting <= 0)
        return {};
    return waiting > kMostShown ? "99+" : std::to_string(waiting);
}
