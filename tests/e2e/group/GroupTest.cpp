#include "base/ClipBoard.h"
#include "e2e/ClientTest.h"
#include "e2e/Playing.h"

namespace {

using driver::Target;

class GroupTest : public test::ClientTest {
protected:
    using ClientTest::ClientTest;

    // Returns the main window, once it takes input.
    driver::Driver StartGroup() {
        LogInAsDemo();
        return test::PlayAllInGroup(ui);
    }

    static std::string PathOf(int number) { return base::Format("/sim/devices/PAD%04d", number); }

    std::vector<Json::Value> Input(int number, const std::set<std::string>& kinds) const {
        std::vector<Json::Value> records;
        for (const Json::Value& record : simulator.Get(PathOf(number) + "/input")) {
            if (kinds.contains(record["kind"].asString()))
                records.push_back(record);
        }
        return records;
    }

    bool WaitForInput(int number, const std::string& kind, size_t count = 1) const {
        return test::WaitFor([&] { return Input(number, {kind}).size() >= count; });
    }
};

struct LargeGroup : GroupTest {
    LargeGroup() : GroupTest(100) {}
};

struct SmallGroup : GroupTest {
    SmallGroup() : GroupTest(3) {}
};

TEST_F(LargeGroup, InputReachesEveryPhoneInOrderPastAStalledOne) {
    const driver::Driver window = StartGroup();
    for (int number = 2; number <= 100; ++number)
        ASSERT_TRUE(WaitForInput(number, "screenCast")) << number;
    simulator.Post(PathOf(2) + "/events", base::JsonObject({{"kind", "stall"}}));

    window.Click(Target("video").At(0.25, 0.5));
    window.Drag(Target("video").At(0.5, 0.7), Target("video").At(0.5, 0.3));
    window.Press("enter");
    ASSERT_TRUE(util::ClipBoard::SetClipBoardText(nullptr, "一, 二"));
    window.Press("ctrl+v");
    ASSERT_TRUE(WaitForInput(1, "clipboard"));
    ui.SaveShot("group");

    const std::set<std::string> kinds{"touch", "key", "text", "clipboard"};
    const std::vector<Json::Value> led = Input(1, kinds);
    for (int number = 3; number <= 100; ++number) {
        ASSERT_TRUE(WaitForInput(number, "clipboard")) << number;
        const std::vector<Json::Value> followed = Input(number, kinds);
        ASSERT_GE(followed.size(), led.size()) << number;
        for (size_t index = 0; index < led.size(); ++index) {
            for (const char* member : {"kind", "action", "code", "text"})
                ASSERT_EQ(followed[index][member], led[index][member]) << number << ' ' << index;
        }
        EXPECT_NEAR(followed[0]["points"][0][0].asInt(), 36, 2);
        EXPECT_NEAR(followed[0]["points"][0][1].asInt(), 128, 2);
    }
}

TEST_F(SmallGroup, ASecondWindowLeavesTheGroupAndClosingTheMainOneEndsIt) {
    const driver::Driver window = StartGroup();
    ASSERT_TRUE(WaitForInput(2, "screenCast"));
    ASSERT_TRUE(WaitForInput(3, "screenCast"));
    ui.Click(test::OnTile(2));
    test::WaitForVideo(2);
    window.Click("video");
    ASSERT_TRUE(WaitForInput(3, "touch", 2));
    EXPECT_TRUE(Input(2, {"touch"}).empty());

    window.Click("close_btn");
    ui.Wait("text=关闭主控云机");
    ui.Click("btn_ok");
    window.WaitNoWindow();
    test::PlayWindowOf(2).WaitNoWindow();
    ui.WaitSelected("btn_sync", false);
    ui.WaitGone("lab_list_connect");

    ui.Click("btn_sync");
    test::WaitForVideo(1);
    ui.Click("btn_sync");
    window.WaitNoWindow();
    ui.WaitEnabled("opt_sel_all");
}

} // namespace
