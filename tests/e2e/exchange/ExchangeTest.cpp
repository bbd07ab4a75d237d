/*
 * Exchanges simulated devices through the real client's windows, plainly or as a lossless move,
 * and checks both the requests sent and what the user is told. The tests prepare devices, settings
 * and spoilt answers in the simulator, open the exchange window from a tile's menu or for the
 * whole selection, and then follow the dialogs to the reloaded list. A lossless exchange sends the
 * same kind of request twice, first as a check and then as the confirmation, so the tests count
 * requests to tell the two apart. Answers that fail, come late or cannot be read must be set up
 * between those steps.
 */
#include "driver/Sighting.h"
#include "e2e/ClientTest.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace {

using driver::Target;

// Common ground of the exchange tests, with three devices unless a derived fixture says otherwise.
// It opens the exchange window in its two ways and reads the simulator's record of requests and
// statistics.
class Exchange : public test::ClientTest {
protected:
    explicit Exchange(int devices = 3) : ClientTest(devices) {}

    // Opens the window for a single device. Waiting for the exchange button means that the
    // returned window can be clicked at once.
    driver::Driver OpenFromMenu(const std::string& padCode) const {
        ui.RightClick(Target("tile").Having("text=" + padCode));
        ui.InWindow("PopDevMenuUI").Click("btn_exchange_dev");
        const driver::Driver window = ui.InWindow("BatchExchangeDevUI");
        window.Wait("btn_exchange");
        return window;
    }

    // Opens the same window through the batch button, with all devices selected.
    driver::Driver OpenForAll() const {
        ui.Click("opt_sel_all");
        ui.Click("btn_batch_exchange");
        const driver::Driver window = ui.InWindow("BatchExchangeDevUI");
        window.Wait("btn_exchange");
        return window;
    }

    void ExpectTip(const std::function<void()>& act, const std::string& text) const {
        // The sighting has to exist before the action runs, because the tip may come and go while
        // the action is still returning.
        const driver::Sighting tip(ui.InWindow("MsgTip"), "text=" + text);
        act();
        tip.Wait();
    }

    // The parameters of the newest exchange request.
    Json::Value LastRenewal(size_t count) const { return simulator.WaitForRequest("/pad/post/renewal", count); }

    // The parameters of the statistics events of that keyword reported so far.
    std::vector<Json::Value> Reported(const std::string& keyword) const {
        std::vector<Json::Value> found;
        // One report can carry several events, so both levels are walked. The result keeps the
        // order of arrival, which makes back() the newest event.
        for (const Json::Value& body : simulator.Requests("/report/events")) {
            for (const Json::Value& event : body["events"]) {
                if (event["keyword"].asString() == keyword)
                    found.push_back(event["params"]);
            }
        }
        return found;
    }

    // When the service received each request of that path, in milliseconds.
    std::vector<int64_t> TimesOf(const std::string& path) const {
        std::vector<int64_t> times;
        for (const Json::Value& request : simulator.Get("/sim/requests")) {
            // Compares only the end of the path, so callers may leave out its leading part.
            if (request["path"].asString().ends_with(path))
                times.push_back(request["at"].asInt64());
        }
        return times;
    }

    // Names a control within one device's tile, since the same control name can occur in other
    // tiles too.
    static Target OnTile(const char* control, const std::string& padCode) {
        return Target(control).In(Target("tile").Having("text=" + padCode));
    }
};

// With a single device, the first replacement has the predictable code EX900001.
class ExchangeOne : public Exchange {
protected:
    ExchangeOne() : Exchange(1) {}

    // Both windows of a lossless exchange. The exchange window stays open behind the confirmation,
    // and tests look at its button after the confirmation has closed.
    struct LosslessConfirmation {
        driver::Driver exchange;
        driver::Driver confirm;
    };

    // The first device, which can be exchanged without loss, is checked so from its menu's exchange window, whose
    // check answers `check`; with the confirmation that opens.
    LosslessConfirmation ConfirmALosslessExchange(int check) {
        // Set before the window opens, because the lossless option is offered only for a device
        // that has this.
        simulator.ChangeDevice("PAD0001", R"({"losslessAvailable": true})");
        // The check's answer picks the form of the confirmation: 1106221 gives the ordinary one,
        // and 1106220 the one that waits for a busy device.
        simulator.SetKnobs(base::Format(R"({"losslessCheck": %d})", check));
        LogInAsDemo();
        const driver::Driver window = OpenFromMenu("PAD0001");
        window.Click("lossless_opt");
        // This click already sends a renewal request, the check with losslessConfirm false. The
        // confirmation is therefore the second request.
        window.Click("btn_exchange");
        return {window, ui.InWindow("LosslessConfirmUI")};
    }
};

TEST_F(ExchangeOne, ADeviceWithoutOptionsIsExchangedAndTheListShowsItsReplacement) {
    LogInAsDemo();
    const driver::Driver window = OpenFromMenu("PAD0001");
    window.Wait("text=微信");
    window.WaitText("lab_sel", "1");
    ui.SaveShot("exchange-one");
    window.Click("btn_exchange");
    const Json::Value params = LastRenewal(1);
    EXPECT_EQ(params["renewalType"].asString(), "2");
    EXPECT_EQ(params["padCodes"].asString(), "PAD0001");
    EXPECT_EQ(params["migratingDesktopIcon"].asString(), "true");
    // The value tells how the area was settled: 3 where no area is offered, as here, 1 for a
    // chosen area and 2 for keeping the present one, as a later test shows.
    EXPECT_EQ(params["replacedIdc"].asString(), "3");
    // The device offers no systems, so the parameter is left out altogether instead of being sent
    // empty.
    EXPECT_FALSE(params.isMember("roms"));
    window.WaitNoWindow();
    const driver::Driver done = ui.InWindow("ExChangeMsgBoxUI");
    done.Wait("text=更换成功");
    ui.SaveShot("exchange-success");
    done.Click("btn_ok");
    done.WaitNoWindow();
    // The tile now carries the replacement's code, which shows that the list was read again after
    // the exchange.
    ui.Wait(Target("tile").Having("text=EX900001"));
}

// The service exchanges the devices but its answer comes mistyped, both ways: the user is sent to the reloaded list,
// which shows the replacements, and is never told that the exchange failed.
TEST_F(Exchange, AnExchangeWhoseAnswerCannotBeReadEndsInTheReloadedList) {
    LogInAsDemo();
    // The last one is cut off once the service has done the work.
    for (const auto& [spoilt, replacement] :
         {std::pair{R"("mistype": "scalars")", "EX900003"}, std::pair{R"("mistype": "containers")", "EX900006"},
          std::pair{R"("cut": true)", "EX900009"}}) {
        // Spoils one answer only, so each round sets its own and the next exchange starts afresh.
        simulator.Override("/tsr/pad/post/renewal", std::string(R"({"times": 1, )") + spoilt + "}");
        const driver::Driver window = OpenForAll();
        window.Click("btn_exchange");
        const driver::Driver box = ui.InWindow("MsgBox");
        box.Wait("text=更换请求已提交，但未能读取更换结果。设备列表已刷新，请以列表中的云手机为准。");
        ui.SaveShot(std::string("exchange-unreadable-") + replacement);
        EXPECT_FALSE(ui.Has(Target("text=更换失败，请稍后重试")));
        box.Click("yes_button");
        window.WaitNoWindow();
        // Each round replaces three devices with consecutive codes: 1 to 3, then 4 to 6, then 7 to
        // 9. The code awaited is the last of its round.
        ui.Wait(Target("tile").Having("text=" + std::string(replacement)));
        // The success page must not appear either, since the client could not read what became of
        // the devices.
        EXPECT_FALSE(ui.Has(Target("text=更换成功")));
    }
}

TEST_F(Exchange, ARefusedDeviceStaysForAnotherAttemptAndOnlyItIsSentAgain) {
    // Only the middle device is refused, so the first attempt ends partly done: two are exchanged
    // and one stays behind.
    simulator.ChangeDevice("PAD0002", R"({"exchangeRefusal": "剩余时间不足1小时"})");
    LogInAsDemo();
    const driver::Driver window = OpenForAll();
    window.WaitText("lab_sel", "3");
    window.Click("btn_exchange");
    EXPECT_EQ(LastRenewal(1)["padCodes"].asString(), "PAD0001,PAD0002,PAD0003");
    const driver::Driver box = ui.InWindow("ExChangeMsgBoxUI");
    // The box lists the refused device alone, although three were sent.
    box.WaitText("lab_codes", "PAD0002");
    ui.SaveShot("exchange-refused");
    ExpectTip([&] { box.Click("btn_copy"); }, "复制成功");
    box.WaitNoWindow();
    // The reason for the refusal is kept as the tooltip of the device's state in the window, which
    // stays open.
    window.Wait(Target("lab_state").Having("tip=剩余时间不足1小时"));
    window.WaitText("btn_exchange", "继续更换");
    ui.SaveShot("exchange-continue");

    // Null takes the refusal away, so the same device is accepted at the next attempt.
    simulator.ChangeDevice("PAD0002", R"({"exchangeRefusal": null})");
    // Reports name devices by userPadId, so the id is read from the simulator and kept as text for
    // the comparison.
    const std::string second = std::to_string(simulator.Device("PAD0002")["userPadId"].asInt());
    window.Click("btn_exchange");
    EXPECT_EQ(LastRenewal(2)["padCodes"].asString(), "PAD0002");
    // The further attempt is reported with the devices it takes.
    EXPECT_TRUE(test::WaitFor([&] {
        // All events so far are searched, because the first attempt was reported under the same
        // keyword with three devices. Only an event with this single device counts.
        for (const Json::Value& reported : Reported("exchgcfmdialog_confirmbtn_click")) {
            if (reported["from"].asString() == "batch" && reported["userPadIds"].size() == 1 &&
                reported["userPadIds"][0].asString() == second)
                return true;
        }
        return false;
    }));
    window.WaitNoWindow();
    const driver::Driver done = ui.InWindow("ExChangeMsgBoxUI");
    done.Click("btn_ok");
    done.WaitNoWindow();
    // The first attempt used up EX900001 and EX900002, so the device accepted later becomes
    // EX900003.
    ui.Wait(Target("tile").Having("text=EX900003"));
}

TEST_F(Exchange, ClosingAfterAPartlyRefusedAttemptReloadsTheListWithoutTheSuccessPage) {
    simulator.ChangeDevice("PAD0003", R"({"exchangeRefusal": "云手机维护中"})");
    LogInAsDemo();
    const driver::Driver window = OpenForAll();
    window.Click("btn_exchange");
    const driver::Driver box = ui.InWindow("ExChangeMsgBoxUI");
    box.WaitText("lab_codes", "PAD0003");
    box.Click("btn_ok");
    box.WaitNoWindow();
    window.WaitText("btn_exchange", "继续更换");
    // No further attempt is made. Closing the window is what brings up the reloaded list.
    window.Click("btn_close1");
    window.WaitNoWindow();
    // Two replacements and the refused PAD0003 stand side by side, the true state after a partial
    // exchange.
    ui.Wait(Target("tile").Having("text=EX900002"));
    ui.Wait(Target("tile").Having("text=PAD0003"));
    EXPECT_FALSE(ui.Has(Target("text=更换成功")));
}

// The user may close a window whose exchange is out; the list is read again, since the service may have done it.
TEST_F(Exchange, ClosingWhileTheExchangeIsOutReloadsTheList) {
    LogInAsDemo();
    // Four seconds leave room to close the window before the answer arrives.
    simulator.Override("/tsr/pad/post/renewal", R"({"times": 1, "delayMs": 4000})");
    const driver::Driver window = OpenForAll();
    window.Click("btn_exchange");
    window.Click("btn_close1");
    window.WaitNoWindow();
    ui.Wait(Target("tile").Having("text=EX900003"));
    EXPECT_FALSE(ui.Has(Target("text=更换成功")));
}

TEST_F(ExchangeOne, ASystemAndAnAreaAreSentAndKeepingTheAreaResetsTheChoice) {
    // Systems and areas limit each other: A10 goes only with area 10 and A12 only with area 20.
    // Choosing on one side therefore disables the button that does not fit on the other.
    simulator.ChangeDevice("PAD0001", R"({
        "renewalRoms": [{"renewalSysRomConfigId": 1, "romVersion": "A10", "padTypeName": "安卓", "supportAreaIdcIdList": [10]},
                        {"renewalSysRomConfigId": 2, "romVersion": "A12", "padTypeName": "安卓", "supportAreaIdcIdList": [20]}],
        "renewalAreas": [{"areaIdcId": 10, "area": "华东", "idcIds": "11", "supportRenewalSysRomConfigIdList": [1]},
                         {"areaIdcId": 20, "area": "华南", "idcIds": "21", "supportRenewalSysRomConfigIdList": [2]}]})");
    simulator.SetConfig(R"({"config_renewal_pad_rule_description": "更换须知：新云手机不保留数据。",
                            "config_renewal_pad_renewal_reason": "卡顿,闪退,黑屏,掉线,发热,耗电,其他"})");
    LogInAsDemo();
    const driver::Driver window = OpenFromMenu("PAD0001");
    window.Wait("text=安卓-A12");
    window.WaitText("edit_rich", "更换须知：新云手机不保留数据。");
    window.Click("text=安卓-A10");
    window.WaitEnabled(Target("area_item_btn").Having("text=华南"), false);
    window.Click("text=安卓-A12");
    window.WaitEnabled(Target("area_item_btn").Having("text=华东"), false);
    // A second click on the chosen system takes the choice back, which makes the other area
    // available again.
    window.Click("text=安卓-A12");
    // No system is clicked after this, yet the request names A10, the only system this area
    // supports.
    window.Click("text=华东");
    window.Click("reason_btn");
    const driver::Driver reasons = ui.InWindow("ExchangeComUI");
    reasons.Click("text=闪退");
    reasons.WaitNoWindow();
    window.WaitText("reason_btn", "闪退");
    ui.SaveShot("exchange-options");
    // Turns off the carrying over of apps, which the first test shows to be on by default; hence
    // the "false" below.
    window.Click("opt_save_app");
    window.Click("btn_exchange");
    Json::Value params = LastRenewal(1);
    EXPECT_EQ(params["roms"].asString(), "A10");
    // Sent is the area's idcIds value, 11, and not its areaIdcId, 10.
    EXPECT_EQ(params["areaIdcIds"].asString(), "11");
    EXPECT_EQ(params["replacedIdc"].asString(), "1");
    EXPECT_EQ(params["migratingDesktopIcon"].asString(), "false");
    // The exchanged device is reported with the reasons chosen.
    EXPECT_TRUE(test::WaitFor([&] {
        // The event is sent apart from the exchange and may arrive later, so the search is
        // repeated until it turns up.
        for (const Json::Value& reported : Reported("exchgpadpage_confirmbtn_click")) {
            if (reported["reason"].asString() == "闪退" && reported["sysVer"].asString() == "A10")
                return true;
        }
        return false;
    }));
    ui.InWindow("ExChangeMsgBoxUI").Click("btn_ok");

    simulator.SetConfig(R"({"config_renewal_pad_rule_description": null})");
    // The replacement took over the old device's systems and areas, so the options can be used a
    // second time.
    const driver::Driver again = OpenFromMenu("EX900001");
    again.Click("text=安卓-A10");
    // Keeping the present area disables the area buttons. The request then carries 2 and no area
    // ids.
    again.Click("area_btn");
    again.WaitEnabled(Target("area_item_btn").Having("text=华东"), false);
    again.Click("btn_exchange");
    params = LastRenewal(2);
    EXPECT_EQ(params["replacedIdc"].asString(), "2");
    EXPECT_FALSE(params.isMember("areaIdcIds"));
}

// A confirmed lossless exchange whose answer cannot be read is no failure: the list is reloaded and the user sent to
// it.
TEST_F(ExchangeOne, ALosslessExchangeWhoseAnswerCannotBeReadEndsInTheReloadedList) {
    const auto [window, confirm] = ConfirmALosslessExchange(1106221);
    confirm.Wait("confirm_btn");
    // Set after the check has been answered, so that the confirmation is the request it spoils.
    simulator.Override("/tsr/pad/post/renewal", R"({"times": 1, "mistype": "containers"})");
    confirm.Click("confirm_btn");
    EXPECT_EQ(LastRenewal(2)["losslessConfirm"].asString(), "true");
    ConfirmBox("无损更换请求已提交，但未能读取结果。设备列表已刷新，请在列表中查看云手机的迁移状态。");
    confirm.WaitNoWindow();
    EXPECT_FALSE(ui.Has("text=1 台失败，可在云手机页面查看状态"));
    // The service did start the move, and only the reloaded list can tell the user so.
    ui.Wait(Target("tile").Having("text=准备迁移云数据"));
}

// Closed while its confirmation is out, the confirmation still counts: the list is read again and the exchange window
// offers the lossless exchange no second time.
TEST_F(ExchangeOne, ALosslessConfirmationClosedWhileItIsOutEndsInTheReloadedList) {
    const auto [window, confirm] = ConfirmALosslessExchange(1106221);
    confirm.Wait("confirm_btn");
    // The delay applies to the confirmation alone, as the check is already over, and gives time to
    // close the dialog while it is pending.
    simulator.Override("/tsr/pad/post/renewal", R"({"times": 1, "delayMs": 4000})");
    confirm.Click("confirm_btn");
    confirm.Click("btn_close");
    confirm.WaitNoWindow();
    window.WaitEnabled("btn_exchange", false);
    ui.Wait(Target("tile").Having("text=准备迁移云数据"));
}

TEST_F(ExchangeOne, ALosslessExchangeIsCheckedConfirmedAndTheTileShowsTheMove) {
    LogInAsDemo();
    driver::Driver window = OpenFromMenu("PAD0001");
    window.Wait("text=微信");
    // Asked only after an app has appeared, when the window has been filled and the missing option
    // is meaningful.
    EXPECT_FALSE(window.Has("lossless_opt"));
    window.Click("btn_close1");
    window.WaitNoWindow();

    simulator.ChangeDevice("PAD0001", R"({"losslessAvailable": true})");
    simulator.SetKnobs(R"({"losslessCheck": 1106221})");
    // The window is opened anew because the device became fit for a lossless exchange only after
    // the first one was closed.
    window = OpenFromMenu("PAD0001");
    window.Click("lossless_opt");
    window.Click("btn_exchange");
    EXPECT_EQ(LastRenewal(1)["losslessConfirm"].asString(), "false");
    const driver::Driver confirm = ui.InWindow("LosslessConfirmUI");
    confirm.WaitText("content_rich_edit", "数据迁移期间云手机将不可用，是否继续？");
    ui.SaveShot("lossless-confirm");
    // The check was the first request, so this failure meets the first confirmation. The repeated
    // confirmation is then the third request.
    simulator.FailNext("/tsr/pad/post/renewal", 1106001, "服务繁忙");
    // Each outcome stands for three seconds and then goes by itself, which the click's own wait may outlast.
    const driver::Driver tip = ui.InWindow("LosslessResultTipUI");
    const driver::Sighting failed(tip, "text=1 台失败，可在云手机页面查看状态");
    confirm.Click("confirm_btn");
    failed.Wait();
    ui.SaveShot("lossless-failed");
    // The failure tip must be gone before the next sighting starts, as both outcomes appear in the
    // same window.
    tip.WaitNoWindow();
    const driver::Sighting accepted(tip, "text=1 台成功，可在云手机页面查看状态");
    // A failed confirmation leaves its dialog open, so the same button can be tried again.
    confirm.Click("confirm_btn");
    EXPECT_EQ(LastRenewal(3)["losslessConfirm"].asString(), "true");
    accepted.Wait();
    tip.WaitNoWindow();
    confirm.WaitNoWindow();
    ui.Wait(Target("tile").Having("text=准备迁移云数据"));
    // Once the move is accepted, the device can't be sent again from the window that is still
    // open.
    window.WaitEnabled("btn_exchange", false);
    window.Click("btn_close1");
    window.WaitNoWindow();

    // The move is asked after every 3 s; cancelling it from its tile asks first, and "取消" sends nothing.
    constexpr char kProgress[] = "/pad/post/losslessRenewalProgress";
    // Three questions at three-second intervals need about nine seconds, and twelve leave some
    // slack.
    ASSERT_TRUE(test::WaitFor([&] { return TimesOf(kProgress).size() >= 3; }, std::chrono::seconds(12)));
    const std::vector<int64_t> asked = TimesOf(kProgress);
    // The first question follows the confirmation within one interval.
    EXPECT_LE(asked.front() - TimesOf("/pad/post/renewal").back(), 3500);
    for (size_t i = 1; i < asked.size(); ++i) {
        // The bounds allow for timer jitter around three seconds: half a second early, one and a
        // half late.
        EXPECT_GE(asked[i] - asked[i - 1], 2500) << i;
        EXPECT_LE(asked[i] - asked[i - 1], 4500) << i;
    }
    // A quarter of the bytes is transferred, 268435456 of 1073741824. The tile learns of it
    // through its next progress question.
    simulator.ChangeDevice("PAD0001", R"({"losslessState": 10, "totalFilesByte": 1073741824,
                                           "transferredFilesByte": 268435456})");
    ui.WaitText(OnTile("lossless_state_label", "PAD0001"), "正在备份");
    ui.Click(OnTile("lossless_cancel_btn", "PAD0001"));
    const driver::Driver cancel = ui.InWindow("LossCancelTipUI");
    cancel.Wait("text=确定取消无损更换吗？取消后数据迁移将停止");
    ui.SaveShot("lossless-cancel");
    cancel.Click("cancel_btn");
    cancel.WaitNoWindow();
    // Declining leaves the move running: no cancel request goes out, and the tile still shows its
    // progress.
    EXPECT_TRUE(simulator.Requests("/pad/post/losslessRenewalCancel").empty());
    ui.Wait(OnTile("lossless_label", "PAD0001"));

    // Its end makes the tile a phone again, and nothing more is asked.
    simulator.ChangeDevice("PAD0001", R"({"losslessState": 100})");
    ui.WaitGone(OnTile("lossless_label", "PAD0001"));
    const size_t ended = TimesOf(kProgress).size();
    // The wait is meant to run out. Four seconds are longer than one interval, so a client that
    // went on asking would be caught.
    EXPECT_FALSE(test::WaitFor([&] { return TimesOf(kProgress).size() > ended; }, std::chrono::seconds(4)));
}

TEST_F(ExchangeOne, ABusyDeviceIsConfirmedInTheWaitingFormAndCancellingSendsNothing) {
    const auto [window, confirm] = ConfirmALosslessExchange(1106220);
    confirm.WaitText("content_rich_edit", "云手机正在忙碌，迁移将在空闲后开始，是否继续？");
    EXPECT_TRUE(test::WaitFor([&] {
        // The report may come after the dialog, so an empty list means waiting on. The newest
        // event must carry the mark of the waiting form.
        const std::vector<Json::Value> shown = Reported("losslessexchgdialog_show");
        return !shown.empty() && shown.back()["isWait"].asInt() == 1;
    }));
    confirm.Click("cancel_btn");
    confirm.WaitNoWindow();
    // The one request is the check, so cancelling has confirmed nothing.
    EXPECT_EQ(simulator.Requests("/pad/post/renewal").size(), 1U);
    // The exchange button is enabled again, unlike after an accepted move, so another attempt
    // stays possible.
    window.WaitEnabled("btn_exchange");
    window.Click("btn_close1");
    window.WaitNoWindow();
    simulator.SetKnobs(R"({"losslessCheck": null})");
}

TEST_F(ExchangeOne, ALosslessCheckThatAcceptsNoDeviceConfirmsNothing) {
    simulator.ChangeDevice("PAD0001", R"({"losslessAvailable": true})");
    LogInAsDemo();
    const driver::Driver window = OpenFromMenu("PAD0001");
    window.Click("lossless_opt");
    // The service's options still offer the move, but its check of the device finds it unfit.
    simulator.ChangeDevice("PAD0001", R"({"losslessAvailable": false})");
    // Here the click sends the check, and its result is told in a tip in place of the confirmation
    // dialog.
    ExpectTip([&] { window.Click("btn_exchange"); }, "暂无可供无损更换云手机");
    EXPECT_EQ(LastRenewal(1)["losslessConfirm"].asString(), "false");
    EXPECT_FALSE(ui.Has(Target("content_rich_edit")));
    ASSERT_EQ(simulator.Requests("/pad/post/renewal").size(), 1U);
    window.Click("btn_close1");
    window.WaitNoWindow();
}

TEST_F(ExchangeOne, AnIphoneKeepsNoAppsAndChoosesNothing) {
    simulator.ChangeDevice("PAD0001", R"({"padType": "IOS", "padGrade": "1", "losslessAvailable": true})");
    LogInAsDemo();
    // Without the service's rules, the window's own. The main window asks for settings of its own after a login,
    // which the failure is not meant for.
    simulator.WaitForQuiet("/selectByConfigCodes", std::chrono::seconds(2));
    // Set only once those requests have died down, so that the failure strikes the one made by the
    // exchange window.
    simulator.FailNext("/tsr/config/get/selectByConfigCodes", 1100500, "服务繁忙");
    const driver::Driver window = OpenFromMenu("PAD0001");
    window.WaitText("lab_sel", "1");
    window.Wait("text=1、更换操作需当前云手机剩余时间需要大于1小时。");
    window.Wait("text=2、更换后，云手机数据将被清空。");
    EXPECT_TRUE(window.Wait("opt_dev_ios").selected);
    EXPECT_FALSE(window.Has("vlay_sel_app"));
    EXPECT_FALSE(window.Has("lossless_opt"));
    ui.SaveShot("exchange-iphone");
    window.Click("btn_exchange");
    const Json::Value params = LastRenewal(1);
    // The device is marked as fit for a lossless move, yet an iPhone gets neither that option nor
    // the app list, and its request says that nothing is carried over.
    EXPECT_EQ(params["migratingDesktopIcon"].asString(), "false");
    EXPECT_EQ(params["replacedIdc"].asString(), "3");
    EXPECT_FALSE(params.isMember("roms"));
    EXPECT_FALSE(params.isMember("areaIdcIds"));
    // Checked after the exchange has gone out, so the whole life of the window is covered: it
    // asked for neither apps nor options.
    EXPECT_TRUE(simulator.Requests("/pad/post/installAppList").empty());
    EXPECT_TRUE(simulator.Requests("/pad/post/getRenewalConditionalOptions").empty());
    ui.InWindow("ExChangeMsgBoxUI").Click("btn_ok");
}

TEST_F(ExchangeOne, AppsAreSearchedPagedAndChosenForTheExchange) {
    LogInAsDemo();
    const driver::Driver window = OpenFromMenu("PAD0001");
    window.Click("btn_add_game");
    const driver::Driver apps = ui.InWindow("BatchAddAppUI");
    apps.Wait(Target("btn_hot_name").Having("text=原神"));
    ui.SaveShot("apps-hot");
    // The edit is still empty, so the search is refused with a message and sends no request.
    apps.Click("btn_search");
    ui.InWindow("MsgBox").Wait("text=搜索内容不能为空");
    ui.InWindow("MsgBox").Click("yes_button");
    // The ampersand is dropped from the edit, and the search runs with the two characters that
    // remain.
    apps.Type("edit_search", "热&门");
    apps.WaitText("edit_search", "热门");
    apps.Click("btn_search");
    apps.Wait(Target("lab_name").Having("text=热门游戏 4"));
    // Exactly one request shows that the refused empty search never reached the service.
    EXPECT_EQ(simulator.Requests("/market/post/gameAppList").size(), 1U);
    apps.Click(Target("btn_add").Having("text=添加"));
    apps.Wait(Target("lab_name").In(Target("vlay_sel_app")));
    // Down to the end of the first hundred, which asks for the second; at its end nothing more is asked for.
    apps.Wheel("tile_game", -30);
    EXPECT_EQ(simulator.WaitForRequest("/market/post/gameAppList", 2)["pageNum"].asString(), "2");
    apps.Wheel("tile_game", -40);
    apps.Click("opt_soft");
    apps.Wait(Target("lab_name").Having("text=热门应用 3"));
    // The search for the other kind is request 3, so the scroll to the end of the second page
    // caused none in between.
    EXPECT_EQ(simulator.WaitForRequest("/market/post/gameAppList", 3)["softType"].asString(), "soft");
    ui.SaveShot("apps-results");
    for (const Json::Value& request : simulator.Requests("/market/post/gameAppList"))
        EXPECT_LE(std::stoi(request["pageNum"].asString()), 2);

    // A chosen app shows so in a later search, and again as addable once it is removed.
    apps.Type("edit_search", "热门游戏 4");
    apps.Click("btn_search");
    apps.Click("opt_game");
    // The app chosen earlier is found again with its button disabled, so it can't be added twice.
    apps.WaitEnabled(Target("btn_add").In(Target("tile_game")), false);
    apps.Click("btn_del_sel");
    apps.WaitText(Target("btn_add").In(Target("tile_game")), "添加");
    // Added once more after the removal, since the exchange at the end has to carry this app.
    apps.Click(Target("btn_add").In(Target("tile_game")));

    // The recent searches show under the edit, newest first, and one of them searches again.
    const size_t searched = simulator.Requests("/market/post/gameAppList").size();
    apps.Click("edit_search");
    const driver::Driver recent = ui.InWindow("AppSearcBarImpUI");
    recent.WaitText("btn_search#0", "热门游戏 4");
    recent.WaitText("btn_search#1", "热门");
    ui.SaveShot("apps-recent");
    // The edit keeps the keyboard while the list shows.
    apps.WaitFocused("edit_search");
    // The caret moves to the end first, so that the x is appended to the text.
    apps.Press("end");
    apps.TypeText("x");
    apps.WaitText("edit_search", "热门游戏 4x");
    // Typing does not close the list of recent searches, and its entries can still be clicked.
    recent.Wait("btn_search#1");
    // One click both puts the old text back into the edit and sends the search, without the search
    // button.
    recent.Click("btn_search#1");
    simulator.WaitForRequest("/market/post/gameAppList", searched + 1);
    apps.WaitText("edit_search", "热门");
    apps.Click("btn_ok");
    apps.WaitNoWindow();
    window.Wait(Target("lab_name").Having("text=热门游戏 4"));
    window.Click("btn_exchange");
    // Only the package of the app left in the selection is sent, whichever others the searches
    // turned up.
    EXPECT_EQ(LastRenewal(1)["packageNames"].asString(), "com.market.game4");
    ui.InWindow("ExChangeMsgBoxUI").Click("btn_ok");
}

} // namespace
