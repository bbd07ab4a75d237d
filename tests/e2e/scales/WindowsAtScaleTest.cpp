// The client's windows at 100, 150 and 200 percent, each page of each left as build/shots/scale-<percent>-<name>.png
// for a person to look at. Each must lie whole on the screen's work area, however large its layout at that scale.
//
//     TESSARUNE_SCREEN=3840x2160 ./dev test -R WindowsAtScale
#include "../commerce/ShopTest.h"
#include "base/Files.h"
#include "base/Json.h"
#include "e2e/FileDialogs.h"
#include "support/TempFolder.h"
#include "videos/Videos.h"

namespace {

using driver::Target;

// The recording's size.
constexpr SIZE kVideo{320, 568};
// The main window's least width, and what the order and view buttons need for their text or icon, at 100 percent.
constexpr int kLeastMainWidth = 960;
constexpr int kLeastSortButton = 46;
constexpr int kLeastArrowButton = 28;
constexpr int kLeastViewButton = 30;

class WindowsAtScale : public test::ShopTest, public testing::WithParamInterface<int> {
protected:
    WindowsAtScale() { SetEnvironmentVariableW(L"TESSARUNE_DPI", std::to_wstring(96 * GetParam() / 100).c_str()); }
    ~WindowsAtScale() override { SetEnvironmentVariableW(L"TESSARUNE_DPI", nullptr); }

    // Saves the window's picture once it has settled, after checking that it lies whole on the screen's work area,
    // where every control of it can be reached. A window that fits itself to what it shows is resized before it is
    // placed, and may be seen in between.
    void Shoot(const driver::Driver& window, const std::string& name) const {
        EXPECT_TRUE(test::WaitFor([&] { return InWorkArea(window.WaitWindow().rect); }))
            << name << " reaches beyond the work area";
        window.SaveShot("scale-" + std::to_string(GetParam()) + "-" + name);
    }

    static bool InWorkArea(const RECT& rect) {
        RECT area{};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
        RECT inside{};
        IntersectRect(&inside, &rect, &area);
        return EqualRect(&inside, &rect);
    }

    // A window cut to the work area scrolls: the wheel over its middle, down or up, brings a control in, clear of
    // its edges. The control must stand some way inside the layout.
    static void ScrollInto(const driver::Driver& window, const std::string& last, int notches = -4) {
        const auto inside = [&] {
            const RECT shown = window.WaitWindow().rect;
            const std::vector<driver::Control> found = window.FindAll(last);
            // A control is reported by its visible part, which a cut one has up to the window's lower edge.
            return !found.empty() && found.front().rect.top > shown.top + 2 &&
                   found.front().rect.bottom < shown.bottom - 2;
        };
        EXPECT_TRUE(test::WaitFor([&] {
            if (inside())
                return true;
            const RECT shown = window.WaitWindow().rect;
            window.Wheel(std::to_string((shown.left + shown.right) / 2) + "," +
                             std::to_string((shown.top + shown.bottom) / 2),
                         notches);
            return inside();
        })) << last
            << " cannot be scrolled into its window";
    }

    driver::Driver FromAccountMenu(const std::string& row, const std::string& window) const {
        ui.Click("btn_header");
        ui.InWindow("PersonalDataUI").Click(row);
        const driver::Driver opened = ui.InWindow(window);
        opened.WaitWindow();
        return opened;
    }

    driver::Driver FromDeviceMenu(const std::string& padName, const std::string& row, const std::string& window) const {
        ui.RightClick(Target("tile").Having("text=" + padName));
        ui.InWindow("PopDevMenuUI").Click(row);
        const driver::Driver opened = ui.InWindow(window);
        opened.WaitWindow();
        return opened;
    }

    static void Close(const driver::Driver& window, const std::string& button = "btn_close") {
        window.Click(button);
        window.WaitNoWindow();
    }
};

TEST_P(WindowsAtScale, UploadAndCloudDisk) {
    // Files whose content the simulator serves, so that one can be downloaded.
    Json::Value files(Json::arrayValue);
    for (int id = 1; id <= 3; ++id) {
        files.append(base::JsonObject({{"id", id},
                                       {"fileName", "云盘文件" + std::to_string(id) + ".txt"},
                                       {"fileSize", 300'000 * id},
                                       {"generated", true},
                                       {"fileType", 2},
                                       {"fileStatus", 1},
                                       {"finishTime", static_cast<Json::Int64>(1'767'000'000'000)}}));
    }
    simulator.ChangeAccount("demo", R"({"cloudDisk": {"display": true, "signFlag": true, "files": )" +
                                        base::WriteJson(files) + "}}");
    LogInAsDemo();
    // However large its layout's least size is at this scale, the main window fits the screen.
    const driver::Driver main = ui.InWindow(ui.Wait("opt_buy").window);
    Shoot(main, "main");
    // At its least width the device bar still reads: the default order's button keeps its text, the orders by time
    // their arrows, and the last view button its icon.
    const RECT normal = main.WaitWindow().rect;
    SetWindowPos(main.WaitWindow().handle, nullptr, 0, 0, kLeastMainWidth * GetParam() / 100, driver::Height(normal),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (const auto& [button, least] :
         {std::pair{"default_sort_btn", kLeastSortButton}, std::pair{"sort_up_btn", kLeastArrowButton},
          std::pair{"sort_down_btn", kLeastArrowButton}, std::pair{"opt_list", kLeastViewButton}}) {
        main.WaitUntil(button, "wide enough to read", [least = least](const driver::Control& shown) {
            return driver::Width(shown.rect) >= least * GetParam() / 100;
        });
    }
    Shoot(main, "main-least");
    SetWindowPos(main.WaitWindow().handle, nullptr, 0, 0, driver::Width(normal), driver::Height(normal),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    ui.Click("opt_sel_all");
    ui.Click("btn_batch_upload");
    const driver::Driver upload = ui.InWindow("CUpLoadUI");
    upload.Wait("btn_select_file");
    Shoot(upload, "upload-local");
    // A file of the cloud disk goes to every phone: the queue and then the history have a row each.
    upload.Click("opt_add_cloud_file");
    upload.Click(Target("file_select_opt#0"));
    upload.Wait(Target("file_delete_opt"));
    Shoot(upload, "upload-add_cloud_file");
    upload.Click("upload_disk_btn");
    upload.Click("opt_upload_queue");
    upload.Wait("lab_name");
    Shoot(upload, "upload-upload_queue");
    upload.Within(std::chrono::seconds(60)).WaitText("lab_status", "上传完成");
    upload.Click("opt_record");
    upload.Wait("lab_state");
    Shoot(upload, "upload-record");
    Close(upload, "btn_close1");

    ui.Click("opt_disk");
    ui.Wait(Target("file_name_label").Having("text=云盘文件1.txt"));
    Shoot(main, "disk-all");
    for (const std::string page : {"aps", "files", "file_upload"}) {
        main.Click("opt_" + page);
        main.WaitSelected("opt_" + page);
        Shoot(main, "disk-" + page);
    }
    // A file downloaded into a folder that the system's picker is told.
    const test::TempFolder folder;
    main.Click("opt_all_files");
    main.Click(Target("list_item_select_opt"));
    test::PickFolder(main, "download_file_btn", folder.Path());
    main.Click("opt_file_download");
    main.WaitSelected("opt_file_download");
    Shoot(main, "disk-file_download");
    main.Click("opt_file_complete");
    main.Within(std::chrono::seconds(60)).Wait("text=云盘文件1.txt");
    Shoot(main, "disk-file_complete");
}

TEST_P(WindowsAtScale, SettingsAndAccountCentre) {
    LogInAsDemo();
    WaitForTheUsersName();
    ui.Click("btn_setting");
    const driver::Driver settings = ui.InWindow(ui.InWindow("SettingsUI").Wait("switch").window);
    settings.Wait("label_versions");
    for (const std::string tab : {"common", "interface", "sync", "about_us"}) {
        settings.Click("option_" + tab);
        settings.WaitSelected("option_" + tab);
        Shoot(settings, "settings-" + tab);
    }
    // The ends of the two long pages.
    const std::pair<const char*, const char*> ends[] = {{"common", "btn_conflict_reminder"},
                                                        {"interface", "btn_reset"}};
    for (const auto& [tab, last] : ends) {
        settings.Click("option_" + std::string(tab));
        settings.ScrollTo("scroll_" + std::string(tab), last, -4);
        Shoot(settings, "settings-" + std::string(tab) + "-end");
    }
    Close(settings);

    ui.Click("btn_header");
    const driver::Driver menu = ui.InWindow("PersonalDataUI");
    menu.Wait("btn_pensonal_center");
    Shoot(menu, "account-menu");
    menu.Click("btn_pensonal_center");
    const driver::Driver centre = ui.InWindow("CPensonalCenter");
    centre.Wait("name_edit");
    for (const std::string page : {"info", "modify_pwd", "bind_phone", "bind_mail"}) {
        centre.Click("opt_" + page);
        centre.WaitSelected("opt_" + page);
        Shoot(centre, "centre-" + page);
    }
}

TEST_P(WindowsAtScale, CashierAndWallet) {
    LogInAsDemo();
    ui.Click("opt_buy");
    WaitPageEvent("cashier", "made cashierOnMounted");
    Shoot(ui.InWindow(MainWindow()), "cashier");

    const driver::Driver wallet = FromAccountMenu("btn_open_wallet", "WalletMainUI");
    wallet.Wait("pay_type_btn");
    wallet.WaitText("money_label", "0.00");
    Shoot(wallet, "wallet");
    wallet.Click("record_opt");
    wallet.WaitSelected("record_opt");
    Shoot(wallet, "wallet-records");
    Close(wallet, "top_close_btn");
}

TEST_P(WindowsAtScale, GiftsLevelAndRedBeans) {
    simulator.Post("/sim/gifts", Json::Value(base::ParseJson(R"({"coupons": [
        {"couponName": "新人立减", "couponMoney": "50元", "couponCondition": "购买云手机可用", "couponType": 1},
        {"couponName": "续费折扣", "couponMoney": "8折", "couponCondition": "续费可用", "couponType": 2}],
        "generatedCodes": 3})")
                                                 .value()));
    simulator.SetKnobs(R"({"signin": {"signinState": "1", "signinMonth": "2026-12-01",
        "signinTask": {"taskModule": "2", "taskCode": "daily_signin", "finishCount": 8},
        "signinSubTaskList": [{"remark": "连签10天得5红豆和10积分", "rbcAward": 5, "scoreAward": 10,
                               "conditionValueStart": 10}]},
        "assets": {"rbcAmount": 1000, "scoreGrade": 2, "scoreAmount": 150, "currentScoreAmount": 100,
                   "nextScoreAmount": 200, "nextFirstRbc": "20"},
        "expiringRbc": {"amount": 30, "time": 1798646400000},
        "rbcRecords": [{"typeName": "兑换时长", "amount": -100, "createTime": 1767000000000},
                       {"typeName": "每日签到", "amount": 20, "createTime": 1766900000000}],
        "waitingRewards": {"waitReceives": [{"recordId": 1, "rbcNum": 5, "reasons": "活动奖励",
                                              "giveTime": 1767100000000}]}})");
    LogInAsDemo();

    const driver::Driver pack = FromAccountMenu("btn_gift_pack", "GitfPackListUI");
    pack.Wait("text=新人立减");
    Shoot(pack, "gifts-coupons");
    pack.Click("opt_activication_code");
    pack.Wait("opt_sel#0");
    Shoot(pack, "gifts-codes");
    Close(pack);

    const driver::Driver level = FromAccountMenu("btn_grade", "GradeUI");
    level.WaitText("lab_grade", "LV2");
    level.Wait("text=第14天");
    Shoot(level, "level");
    ScrollInto(level, "text=暂无积分记录");
    Shoot(level, "level-end");
    ScrollInto(level, "btn_close", 4);
    Close(level);

    const driver::Driver beans = FromAccountMenu("btn_rbc_record", "RbcRecordUI");
    beans.Wait("text=-100");
    beans.Wait("text=+5");
    Shoot(beans, "red-beans");
    Close(beans);

    const driver::Driver exchange = FromDeviceMenu("云手机01", "btn_rbc_increase_time", "RbcExchangeTimeUI");
    exchange.WaitText("lab_rbc_count", "剩余：1000");
    Shoot(exchange, "red-beans-exchange");
    exchange.Click("btn_rbc_question_tips");
    const driver::Driver rules = ui.InWindow("RbcRuleUI");
    Shoot(rules, "red-beans-rules");
    Close(rules, "confirm_btn");
}

TEST_P(WindowsAtScale, ExchangeGrantsAndNetwork) {
    LogInAsDemo();
    const driver::Driver exchange = FromDeviceMenu("云手机01", "btn_exchange_dev", "BatchExchangeDevUI");
    exchange.Wait("btn_exchange");
    Shoot(exchange, "exchange");
    ScrollInto(exchange, "btn_exchange");
    Shoot(exchange, "exchange-end");
    ScrollInto(exchange, "reason_btn", 4);
    exchange.Click("reason_btn");
    const driver::Driver reasons = ui.InWindow("ExchangeComUI");
    Shoot(reasons, "exchange-reasons");
    reasons.Click("text=卡顿");
    reasons.WaitNoWindow();
    Close(exchange, "btn_close1");

    const driver::Driver grants = FromAccountMenu("btn_grant_management", "GrantManagementWnd");
    grants.Wait("edit_grant_code");
    for (const std::string tab : {"add_grant", "has_granted", "be_granted"}) {
        grants.Click("opt_" + tab);
        grants.WaitSelected("opt_" + tab);
        Shoot(grants, "grants-" + tab);
    }
    Close(grants);
    const driver::Driver grant = FromDeviceMenu("云手机01", "btn_pad_grant", "GrantWnd");
    Shoot(grant, "grant-device");
    Close(grant);

    ui.Click("btn_net_check");
    const driver::Driver check = ui.InWindow("NetworkTestingUI");
    Shoot(check, "network-test");
    check.Click("btn_network_testing");
    check.WaitUntil("edit_network_log", "to end",
                    [](const driver::Control& log) { return log.text.find("全部测试完成") != std::string::npos; });
    Shoot(check, "network-tested");
    Close(check);
    const driver::Driver detect = FromDeviceMenu("云手机01", "btn_net_test", "DetectUI");
    Shoot(detect, "network-diagnosis");
}

TEST_P(WindowsAtScale, RecordingsPlayerAndNewDevice) {
    const std::string data = test::Client::DataFolder() + "demo\\";
    ASSERT_TRUE(base::EnsureFolder(data + "record\\") && base::WriteFileSafe(data + "record\\Demo_4", "macro"));
    ASSERT_TRUE(base::EnsureFolder(data + "video\\"));
    ASSERT_TRUE(test::WriteRecording(data + "video\\Demo.mp4", kVideo.cx, kVideo.cy, 60));
    LogInAsDemo();

    ui.Click("btn_record_list");
    const driver::Driver list = ui.InWindow("RecordListUI");
    list.Wait("record_row");
    Shoot(list, "recordings");
    list.Click(Target("btn_look_record").In(Target("record_row").Having("text=Demo")));
    const driver::Driver player = ui.InWindow("VideoPlayer");
    // The recording is drawn at the window's scale, as large as the screen allows, and keeps its shape.
    player.WaitUntil("lab_img", "the video at the window's scale", [&](const driver::Control& picture) {
        const LONG width = driver::Width(picture.rect);
        const LONG height = driver::Height(picture.rect);
        const bool scaled = GetParam() == 100 ? width == kVideo.cx : width > kVideo.cx;
        return scaled && std::abs(width * kVideo.cy - height * kVideo.cx) <= kVideo.cy;
    });
    Shoot(player, "video-player");
    Close(player);
    Close(list);

    const driver::Driver identity = FromDeviceMenu("云手机01", "btn_new_dev", "NewDevicesUI");
    identity.Wait("lab_imei");
    Shoot(identity, "new-device");
    ScrollInto(identity, "btn_ok");
    Shoot(identity, "new-device-end");
}

INSTANTIATE_TEST_SUITE_P(, WindowsAtScale, testing::Values(100, 150, 200),
                         [](const auto& info) { return "At" + std::to_string(info.param); });

} // namespace
