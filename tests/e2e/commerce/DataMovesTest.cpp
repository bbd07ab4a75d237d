// A phone whose data move to its replacement is followed, with the real client and the simulator's devices.

#include "ShopTest.h"

using namespace test;

namespace {

constexpr char kProgress[] = "/tsr/pad/post/losslessRenewalProgress";

class DataMoves : public ShopTest {
protected:
    std::string UserPadId(const std::string& padCode) const {
        return std::to_string(simulator.Device(padCode)["userPadId"].asInt());
    }
    size_t RecordReads(const std::string& userPadId) const {
        return static_cast<size_t>(
            std::ranges::count_if(simulator.Requests("/tsr/pad/post/allPadList"), [&](const Json::Value& asked) {
                return asked["userPadIds"].asString() == userPadId;
            }));
    }
    static driver::Target OnTile(const char* control, const std::string& padCode) {
        return driver::Target(control).In(driver::Target("tile").Having("text=" + padCode));
    }
};

TEST_F(DataMoves, AMoveIsFollowedOnItsTileUntilItEndsAndItsRecordIsRead) {
    simulator.SetConfig(R"({"config_pad_lossless_renewal_client_progress_interval_second": "1"})");
    const char* moving = R"({"showStatus": 6, "losslessRenewalId": 7, "losslessState": 10,
                             "totalFilesByte": 1073741824, "transferredFilesByte": 536870912})";
    simulator.ChangeDevice("PAD0003", moving);
    simulator.ChangeDevice("PAD0004", moving);
    const std::string third = UserPadId("PAD0003");
    const std::string fourth = UserPadId("PAD0004");
    LogInAsDemo();

    // One request for both, in ascending order.
    ASSERT_TRUE(WaitFor([&] {
        for (const Json::Value& asked : simulator.Requests(kProgress)) {
            if (asked["userPadIdsStr"].asString() == third + "," + fourth)
                return true;
        }
        return false;
    }));
    ui.WaitText(OnTile("lossless_state_label", "PAD0003"), "正在备份");
    ui.Wait(OnTile("lossless_size_layout", "PAD0003"));
    ui.SaveShot("lossless_tile");

    // The end of a move reads its record; a failed read is tried again the next cycle.
    simulator.FailNext("/tsr/pad/post/allPadList", 1100500, "服务繁忙");
    simulator.ChangeDevice("PAD0003", R"({"losslessState": 100})");
    ASSERT_TRUE(WaitFor([&] { return RecordReads(third) >= 2; }));
    ASSERT_FALSE(simulator.WaitForRequest("/tsr/pad/post/findZqvAppSpeedStatus").isNull());

    // From then on only the other phone is asked for, and the finished one's tile is a phone again.
    const size_t before = simulator.Requests(kProgress).size();
    ASSERT_TRUE(WaitFor([&] {
        const std::vector<Json::Value> asked = simulator.Requests(kProgress);
        return asked.size() > before + 1 && asked.back()["userPadIdsStr"].asString() == fourth;
    }));
    ui.WaitGone(OnTile("lossless_label", "PAD0003"));

    // Nothing is asked for once the account has left; back in, its moving phone is followed again.
    ui.Click("btn_logout");
    ConfirmBox("是否需要退出当前账号？");
    ui.Wait("tab_login_type");
    const size_t left = simulator.Requests(kProgress).size();
    EXPECT_FALSE(WaitFor([&] { return simulator.Requests(kProgress).size() > left + 1; }, std::chrono::seconds(4)));
    client->SubmitLogin("demo", "demo1234");
    client->WaitLoggedIn();
    ASSERT_TRUE(WaitFor([&] {
        const std::vector<Json::Value> asked = simulator.Requests(kProgress);
        return asked.size() > left + 1 && asked.back()["userPadIdsStr"].asString() == fourth;
    }));

    // A move that fails for good is shown once and forgotten.
    simulator.ChangeDevice("PAD0004", R"({"losslessState": 31})");
    ui.WaitText(OnTile("lossless_label", "PAD0004"), "无损还原失败");
}

} // namespace
