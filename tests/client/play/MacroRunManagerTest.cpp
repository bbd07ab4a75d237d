#include "play/MacroRunManager.h"

#include <gtest/gtest.h>

namespace {

struct Runner : MacroRunner {
    Runner(std::vector<int> items, std::thread::id* stoppedOn) : items(std::move(items)), stoppedOn(stoppedOn) {}
    void Stop() override { *stoppedOn = std::this_thread::get_id(); }
    std::vector<int> Items() const override { return items; }

    std::vector<int> items;
    std::thread::id* stoppedOn;
};

} // namespace

TEST(MacroRunManager, KnowsTheDevicesOfARunningMacroUntilItIsStoppedElsewhere) {
    MacroRunManager manager;
    std::thread::id stoppedOn;
    EXPECT_TRUE(manager.IsIdle());
    ASSERT_TRUE(manager.Register("daily", std::make_unique<Runner>(std::vector{1, 2}, &stoppedOn)));
    EXPECT_FALSE(manager.Register("daily", std::make_unique<Runner>(std::vector{3}, &stoppedOn)));
    EXPECT_FALSE(manager.IsIdle());
    EXPECT_TRUE(manager.IsRunning(2));
    EXPECT_FALSE(manager.IsRunning(3));

    manager.StopMacro("");
    manager.StopMacro("other");
    manager.Stop();
    EXPECT_FALSE(manager.IsIdle()) << "only the macro of that name stops";

    manager.StopMacro("daily");
    EXPECT_TRUE(manager.IsIdle());
    manager.Stop();
    EXPECT_NE(stoppedOn, std::thread::id());
    EXPECT_NE(stoppedOn, std::this_thread::get_id());
    EXPECT_FALSE(manager.IsRunning(1));
    EXPECT_FALSE(manager.IsRunning(2));
}
