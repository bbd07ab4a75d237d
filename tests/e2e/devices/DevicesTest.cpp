/*
 * Drives the real client's device list against the simulator: paging, search, order, renaming,
 * menu commands, device states and the remembered view. A test first shapes the simulated devices,
 * settings or failures, then logs in and acts on the window, and finally compares what the
 * controls show with the requests the simulator recorded. The fixtures differ only in how many
 * devices the account has. Order matters throughout: a failure must be set before the request it
 * is meant for, and a change to a device shows only after the client has read it again.
 */
#include "base/ClipBoard.h"
#include "base/Text.h"
#include "base/Time.h"
#include "e2e/ClientTest.h"

namespace {

using driver::Target;
using testing::ElementsAre;

// Shared by the tests that make a list request fail and by PagesAsked, which must look at the same
// path.
constexpr char kListPath[] = "/tsr/pad/post/allPadList";

// Finds a tile by the pad code inside it instead of by its index, which changes with sorting,
// searching and filtering.
Target Tile(const std::string& padCode) {
    return Target("tile").Having("text=" + padCode);
}

// The counterpart of Tile for the list view, where a device is a row.
Target Row(const std::string& padCode) {
    return Target("dev_menu").Having("text=" + padCode);
}

// Fixture with the base class's default number of devices, which the maintenance test sees as 12
// online. The inherited constructors let the derived fixtures pass another number.
class DeviceCentre : public test::ClientTest {
protected:
    using ClientTest::ClientTest;

    void Choose(const Target& device, const char* item) const {
        ui.RightClick(device);
        ui.InWindow("PopDevMenuUI").Click(item);
    }

    void WaitFirst(const std::string& padCode) const { ui.WaitText("lab_code#0", "云号：" + padCode); }

    // As one spin of the wheel, where single notches would take long.
    void ScrollToEnd() const {
        const driver::Control tiles = ui.Wait("tlay_dev_view");
        const POINT pointer = driver::PointIn(tiles.rect);
        // The high word holds a signed 16-bit distance: -100 notches of 120 make -12000, which
        // fits, while more than 273 notches would wrap. SendMessageW returns only after the window
        // has handled the message.
        SendMessageW(tiles.window, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-100 * WHEEL_DELTA)),
                     MAKELPARAM(pointer.x, pointer.y));
    }

    void ExpireIn(const std::string& padCode, int64_t seconds) const {
        // The service takes an absolute time in milliseconds, so the seconds are multiplied by
        // 1000 and added to the present time.
        simulator.ChangeDevice(padCode, R"({"expireTime": )" +
                                            std::to_string(CommonUtil::GetTimeStampMs() + seconds * 1000) + "}");
    }

    // Gives the page numbers in the order of the requests. A failed request counts as well, so a
    // repeated page appears twice.
    std::vector<std::string> PagesAsked() const {
        std::vector<std::string> pages;
        for (const Json::Value& request : simulator.Requests(kListPath))
            pages.push_back(request["pageNo"].asString());
        return pages;
    }
};

// 250 devices take three pages, enough for one to fail and another to follow it.
struct ManyDevices : DeviceCentre {
    ManyDevices() : DeviceCentre(250) {}
};

struct NoDevices : DeviceCentre {
    NoDevices() : DeviceCentre(0) {}
};

TEST_F(ManyDevices, PagesLoadWhileScrollingAndAFailedOneIsAskedAgain) {
    LogInAsDemo();
    WaitFirst("PAD0001");
    // Set only after the first page has arrived, so that the failure hits the second.
    simulator.FailNext(kListPath, 5, "服务繁忙");
    ScrollToEnd();
    ConfirmBox("刷新设备列表失败! 服务繁忙");

    // One more notch down asks for the failed page again.
    ui.Wheel("tlay_dev_view", -1);
    // Requests 1 and 2 were page 1 and the failed page 2, so 3 is the repeat and 4 is page 3. The
    // loading animation must be gone before the next scroll, which then reaches the end of the
    // longer list.
    for (const size_t requests : {3, 4}) {
        simulator.WaitForRequest(kListPath, requests);
        ui.InWindow("Animation").WaitNoWindow();
        ScrollToEnd();
    }
    ui.Wait(Tile("PAD0250"));
    ui.Click("opt_sel_all");
    ui.WaitText("opt_sel_all", "已选250台");
    EXPECT_THAT(PagesAsked(), ElementsAre("1", "2", "2", "3"));
}

TEST_F(ManyDevices, CountersSearchAndOrderCoverAllPages) {
    simulator.ChangeDevice("PAD0003", R"({"padStatus": 0})");
    simulator.ChangeDevice("PAD0222", R"({"padStatus": 0})");
    // 90,061 seconds are 1 day, 1 hour, 1 minute and 1 second. With 600 more, the label keeps
    // reading one day and one hour for 661 seconds, which leaves the test time to get there.
    ExpireIn("PAD0177", 90'061 + 600);
    LogInAsDemo();
    // Two of the 250 devices are faulty, which leaves 248 online.
    ui.WaitText("btn_online_cnt", "248台");
    ui.WaitText("btn_fault_cnt", "2台");
    ui.Click("btn_fault_cnt");
    ui.Wait(Tile("PAD0222"));
    ui.WaitCount("tile", 2);

    ui.Type("edit_search", "nothing");
    ui.Press("enter");
    ui.Wait("text=没有符合条件的云手机");
    ui.Click("btn_search_all");
    WaitFirst("PAD0001");
    // Typed in lower case, this still matches PAD0240 to PAD0249, hence the ten selected below.
    ui.Type("edit_search", "pad024");
    ui.Click("btn_search");
    WaitFirst("PAD0240");
    ui.Click("opt_sel_all");
    ui.WaitText("opt_sel_all", "已选10台");

    ui.Click("btn_search_all");
    WaitFirst("PAD0001");
    ui.Click("sort_down_btn");
    WaitFirst("PAD0177");
    ui.WaitText("pad_left_time_label#0", "剩余：1天1小时");
    ui.Click("opt_list");
    ui.WaitText("lab_time#0", "1天1小时");
    // The shortest remaining time was first; this click turns the order round and brings the
    // longest to the top.
    ui.Click("header_time");
    ui.WaitText("lab_time#0", "119天");
}

TEST_F(NoDevices, AFailedListOffersARetryAndAnEmptyOneTheAddTile) {
    // Set before the client starts, so the very first list request fails.
    simulator.FailNext(kListPath, 5, "服务繁忙");
    StartClient();
    client->SubmitLogin("demo", "demo1234");
    ConfirmBox("刷新设备列表失败! 服务繁忙");
    ui.SaveShot("devices-failed");
    ui.Click("btn_retry");
    ui.Wait("layout_add");
    ui.SaveShot("devices-empty");
}

TEST_F(DeviceCentre, RenamingInATileAndInARow) {
    // Such a device shows its restart in its row, for as long as the restart takes.
    simulator.ChangeDevice("PAD0003", R"({"padType": "IOS", "padGrade": "5"})");
    // Ten minutes, so that the restart outlasts the test and its icon can be seen to come back
    // after each renaming.
    simulator.SetKnobs(R"({"restartMs": 600000})");
    LogInAsDemo();
    Choose(Tile("PAD0002"), "btn_rename");
    ui.WaitFocused("edit_rename");
    ui.TypeText("工作！机");
    ui.SaveShot("devices-rename");
    ui.Press("enter");
    // The full-width exclamation mark was typed but is not part of the name sent.
    EXPECT_EQ(simulator.WaitForRequest("/updatePadName")["padName"], "工作机");

    ui.Click("opt_list");
    ui.WaitText(Target("lab_name").In(Row("PAD0002")), "工作机");
    Choose(Row("PAD0003"), "btn_restart");
    ui.Click("reboot_btn");
    const Target restarting = Target("lab_ico_root").In(Row("PAD0003"));
    ui.Wait(restarting);
    ui.Hover(Row("PAD0003"));
    ui.Click("btn_rename");
    // The rename edit takes the place of the restart icon, which returns when the edit closes.
    ui.WaitGone(restarting);
    // This empties the edit. Confirming an empty name keeps the old one and sends nothing.
    ui.Press("backspace");
    ui.Press("enter");
    ui.WaitText(Target("lab_name").In(Row("PAD0003")), "云手机03");
    ui.Wait(restarting);

    simulator.FailNext("/tsr/pad/post/updatePadName", 1106019, "名称不合规");
    ui.Click("btn_rename");
    ui.TypeText("bad");
    ui.Press("enter");
    ui.Click("know_btn");
    // After a refusal the edit stays open with the rejected text, so the user can correct it.
    ui.WaitFocused("edit_rename");
    ui.WaitText("edit_rename", "bad");
    ui.Press("escape");
    ui.WaitText(Target("lab_name").In(Row("PAD0003")), "云手机03");
    // The accepted and the refused name make two requests; the empty and the abandoned one add
    // none.
    EXPECT_EQ(simulator.Requests("/updatePadName").size(), 2u);
}

TEST_F(DeviceCentre, MenuCommandsReachTheService) {
    LogInAsDemo();
    // The desktop's clipboard outlives a test.
    ASSERT_TRUE(util::ClipBoard::SetClipBoardText(nullptr, "-"));
    Choose(Tile("PAD0001"), "btn_copy_userPadId");
    EXPECT_TRUE(test::WaitFor([] { return util::ClipBoard::GetClipBoardText(nullptr) == "B0000001"; }));

    Choose(Tile("PAD0004"), "btn_restart");
    ui.Click("reboot_btn");
    // The service is given its own number for the device, 500004, and not the pad code PAD0004.
    EXPECT_EQ(simulator.WaitForRequest("/padReboot")["padIds"], "500004");

    Choose(Tile("PAD0001"), "btn_reset");
    ConfirmBox("恢复出厂设置将清除云手机内所有数据");
    EXPECT_EQ(simulator.WaitForRequest("/padReset")["padIds"], "500001");

    ui.RightClick(Tile("PAD0004"));
    ui.Hover("btn_move_pad");
    ui.InWindow("PopListUI").Wait("text=游戏");
    ui.SaveShot("devices-menu");
    ui.InWindow("PopListUI").Click("text=游戏");
    ui.WaitText(Target("lab_group").In(Tile("PAD0004")), "游戏");
    // Filtering by the group leaves only the device just moved into it.
    ui.Click("combo_group");
    ui.InWindow("DropList").Click("text=游戏");
    WaitFirst("PAD0004");
    ui.WaitCount("tile", 1);
}

TEST_F(DeviceCentre, TilesShowTheirStatesAndAFaultyOneIsReplaced) {
    simulator.ChangeDevice("PAD0001", R"({"padStatus": 0, "isShowPadRenewalBtn": "1"})");
    simulator.ChangeDevice("PAD0002", R"({"maintStatus": 1, "remindSwitch": 1})");
    simulator.ChangeDevice("PAD0003", R"({"recoveryStatus": "0"})");
    simulator.ChangeDevice("PAD0004", R"({"padGrantStatus": "2"})");
    simulator.SetKnobs(R"({"remindMessage": "机房维护至18点"})");
    LogInAsDemo();
    ui.WaitText(Target("maintain_end_time_label").In(Tile("PAD0002")), "机房维护至18点");
    ui.Wait(Target("layout_expired").In(Tile("PAD0003")));

    ui.Click(Target("btn_more").In(Tile("PAD0004")));
    const driver::Driver menu = ui.InWindow("PopDevMenuUI");
    menu.WaitEnabled("btn_rename", false);
    // Asked only after the disabled rename item was seen, so the menu is already built and a
    // missing item is really missing.
    EXPECT_FALSE(menu.Has("btn_upload") || menu.Has("btn_new_dev") || menu.Has("btn_increate_time"));
    ui.Press("escape");
    menu.WaitNoWindow();

    // Needs no tile in its target, as only PAD0001 was given a renewal button above.
    ui.Click("renewal_Btn");
    ui.Click("yes_button");
    ui.Wait(Target("pad_Btn").In(Tile("PAD0001")));
    EXPECT_EQ(simulator.WaitForRequest("/renewalPad.html")["padCode"], "PAD0001");
}

TEST_F(DeviceCentre, TheCountersFollowADeviceIntoMaintenanceAndOutOfIt) {
    // The client then looks at its blocked devices every second.
    simulator.SetConfig(R"({"pad_info_refresh_time_interval": "1"})");
    LogInAsDemo();
    ui.WaitText("btn_online_cnt", "12台");
    ui.WaitText("btn_maintain_cnt", "0台");
    const Target state = Target("lab_state").In(Tile("PAD0002"));

    simulator.ChangeDevice("PAD0002", R"({"maintStatus": 1})");
    ui.Click("refresh_padlist_btn");
    ui.WaitText(state, "维护");
    ui.WaitText("btn_maintain_cnt", "1台");
    ui.WaitText("btn_online_cnt", "11台");

    simulator.ChangeDevice("PAD0002", R"({"maintStatus": 0})");
    // No refresh is clicked this time: the client's own look at its blocked devices has to notice
    // the recovery.
    ui.WaitText(state, "在线");
    ui.WaitText("btn_maintain_cnt", "0台");
    ui.WaitText("btn_online_cnt", "12台");
    ui.SaveShot("devices-recovered");
}

TEST_F(DeviceCentre, TheViewIsRemembered) {
    LogInAsDemo();
    ui.Click("btn_view_direct");
    ui.WaitUntil("tile#0", "wide",
                 [](const driver::Control& tile) { return driver::Width(tile.rect) > driver::Height(tile.rect); });
    ui.Click("opt_list");
    ui.Wait(Row("PAD0001"));
    // The client is closed in between, so the view seen after the second login must have been
    // stored outside the first run.
    EXPECT_EQ(client->Close(), 0u);

    LogInAsDemo();
    ui.Wait(Row("PAD0001"));
    // The button names the view it would switch to, so offering portrait means that landscape was
    // restored.
    ui.WaitText("btn_view_direct", "切换竖屏");
}

} // namespace
