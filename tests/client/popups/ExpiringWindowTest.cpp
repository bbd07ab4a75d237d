// The reminder of expiring devices as a window, ended by a user in each of the ways it can end.

#include "../shell/TestWindows.h"
#include "base/CurrentUser.h"
#include "popups/expiring/PadTimeExpireUI.h"
#include "telemetry/Report.h"

namespace {

struct ExpiringWindow : testing::Test {
    ExpiringWindow() { base::SetCurrentUser({78, "expiring"}); }
    // The window reports its showing.
    ~ExpiringWindow() override { util::Report::instance().Stop(); }
};

TEST_F(ExpiringWindow, EachShowingCountsTowardsTheDailyLimitHoweverItEnds) {
    PadTimeExpireUI::SetMaxShowTimes(2);
    const test::User user([](const driver::Driver& ui) {
        for (const bool byButton : {true, false}) {
            const driver::Driver reminder = ui.InWindow(ui.InWindow("PadTimeExpireUI").Wait("close_btn").window);
            byButton ? reminder.Click("close_btn") : reminder.Press("alt+f4");
            reminder.WaitNoWindow();
        }
    });
    for (int shown = 0; shown < 2; ++shown) {
        ASSERT_TRUE(PadTimeExpireUI::CanShowToday());
        PadTimeExpireUI(nullptr, {.padNum = 1, .surplusHours = 5, .list = {{.expirePadNum = 1}}}, false, {}).DoModal();
    }
    EXPECT_FALSE(PadTimeExpireUI::CanShowToday());
}

} // namespace
