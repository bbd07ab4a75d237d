// The one-click new-device window over the simulated service, opened as the device menu opens it.

#include "../../../libs/service/ServiceTest.h"
#include "../../shell/TestWindows.h"
#include "base/Files.h"
#include "base/MessageWindow.h"
#include "controls/RegisterControls.h"
#include "newdevice/NewDevicesUI.h"
#include "service/DataManager.h"
#include "support/TempFolder.h"

namespace {

using driver::Driver;

constexpr char kRenew[] = "/tsr/pad/post/renewPadInfo";
constexpr char kRestore[] = "/tsr/pad/post/batchUpdatePadInfo";

class NewDevicesWindow : public ServiceTest {
protected:
    NewDevicesWindow() : ServiceTest(3) {}

    void SetUp() override {
        CMessageWindow::instance();
        RegisterControls();
        LogIn();
        std::filesystem::remove(base::FsPath(HistoryPath()));
    }

    static std::string HistoryPath() { return HistoryStore::FilePath("demo"); }

    NewDevicePad Pad(const std::string& padCode) const {
        const Json::Value device = m_sim.Device(padCode);
        return {.grade = 1,
                .padId = std::to_string(device["padId"].asInt()),
                .deviceCode = padCode,
                .expand = "1,2,3",
                .userPadId = device["userPadId"].asInt()};
    }

    // Runs the window for the device until the steps have closed it.
    void Open(const std::string& padCode, const std::function<void(const Driver&)>& steps) {
        NewDevicesUI window(nullptr, m_limiter, m_late);
        window.SetUserPadIds({Pad(padCode)}, false);
        const test::User user([&](const Driver& ui) {
            steps(ui.InWindow("NewDevicesUI"));
            ui.InWindow("NewDevicesUI").WaitNoWindow();
        });
        window.DoModal();
    }

    // Tips and boxes are windows of their own.
    static Driver Anywhere() { return Driver().InProcess(GetCurrentProcessId()); }

    static void Answer(const std::string& text) {
        Anywhere().InWindow(Anywhere().Wait("text=" + text).window).Click("yes_button");
    }

    const test::TempFolder m_folder;
    int64_t m_now = 1'000'000;
    ChangeLimiter m_limiter{m_folder.File("System.ini"), [this] { return m_now; }, [] { return 20000; }};
    LateChanges m_late;
};

} // namespace

TEST_F(NewDevicesWindow, AChangeGivesThePhoneANewIdentityAndARowWithinTheLimits) {
    m_sim.ChangeDevice("PAD0002", R"({"brandName": "华为", "modelName": "Mate 40 Pro", "manufacturerName": "HUAWEI"})");
    const Json::Value before = m_sim.Device("PAD0002");
    Open("PAD0002", [&](const Driver& ui) {
        ui.WaitText("lab_imei", before["imei"].asString());
        ui.WaitText("btn_show_brand", "华为");
        ui.WaitText("btn_show_model", "Mate 40 Pro");
        ui.WaitText("list_empty", "暂无修改记录");
        for (const char* button : {"btn_ok", "btn_imei_reset", "btn_serial_reset"})
            ui.WaitEnabled(button, false);
        ui.Click("checkbox_note");
        ui.Click("btn_ok");
        ui.WaitText("lab_item_success", "1 / 0");
        // Kept as soon as it is answered, not only when the window closes.
        EXPECT_TRUE(test::WaitFor([] { return HistoryStore::Read(HistoryPath()).size() == 1u; }));
        Anywhere().Wait("text=一键新机成功，云手机正在重启");
        ui.WaitUntil("lab_imei", "the new IMEI and a slash", [&](const driver::Control& label) {
            return label.text.ends_with("/") && label.text != before["imei"].asString() + "/";
        });
        ui.Click("btn_ok");
        Anywhere().Wait("text=请勿频繁操作。");
        ui.Click("btn_close");
    });
    const Json::Value sent = m_sim.Requests(kRenew).at(0);
    EXPECT_EQ(m_sim.Requests(kRenew).size(), 1u);
    EXPECT_EQ(sent["padIds"], before["padId"].asString());
    EXPECT_EQ(sent["infoCodes"], "imei,androidId,wifiMac,serial,phoneModel");
    EXPECT_EQ(sent["reboot"], "1");
    EXPECT_EQ(sent["brandName"].asString() + sent["modelName"].asString() + sent["manufacturerName"].asString(),
              "华为Mate 40 ProHUAWEI");
    EXPECT_EQ(m_sim.Requests("/phoneInfo").at(0)["padId"], before["padId"].asString());
    EXPECT_NE(m_sim.Device("PAD0002")["imei"], before["imei"]);
    EXPECT_EQ(m_limiter.CountToday(), 1);
    EXPECT_EQ(HistoryStore::Read(HistoryPath()).size(), 1u);

    // Reopened, the row is back; a field button sends only its code, and the day's limit stops the next.
    m_now += 20'000;
    m_sim.SetConfig(R"({"config_pad_renew_day_limit": "2"})");
    Open("PAD0002", [&](const Driver& ui) {
        ui.WaitText("lab_item_success", "1 / 0");
        ui.Click("checkbox_note");
        ui.Click("btn_serial_reset");
        ui.WaitCount("lab_item_success", 2);
        m_now += 20'000;
        ui.Click("btn_ok");
        Anywhere().Wait("text=今日请求修改次数已达上限。");
        ui.Press("alt+f4");
    });
    EXPECT_EQ(m_sim.Requests(kRenew).size(), 2u);
    EXPECT_EQ(m_sim.Requests(kRenew).at(1)["infoCodes"], "serial");
    EXPECT_EQ(m_limiter.CountToday(), 2);
    EXPECT_EQ(HistoryStore::Read(HistoryPath()).size(), 2u) << "kept when the window closed by Alt+F4";
}

TEST_F(NewDevicesWindow, FailuresAreToldAndTheWindowGoesOn) {
    m_sim.FailNext("/tsr/pad/post/phoneInfo", 1106001, "设备信息暂时无法获取");
    m_sim.FailNext(kRenew, 1106002, "修改失败，请稍后再试");
    Open("PAD0001", [&](const Driver& ui) {
        Anywhere().Wait("text=获取设备信息失败");
        Answer("设备信息暂时无法获取");
        // Without the phone's own brand, chance chooses one.
        ui.WaitUntil("btn_show_brand", "a brand",
                     [](const driver::Control& button) { return button.text != "加载中…"; });
        ui.Click("checkbox_note");
        ui.Click("btn_ok");
        Answer("修改失败，请稍后再试");
        ui.WaitText("list_empty", "暂无修改记录");
        ui.Click("btn_close");
    });
    EXPECT_EQ(m_limiter.CountToday(), 0);
    EXPECT_FALSE(base::FileExists(HistoryPath()));

    m_sim.FailNext("/tsr/pad/post/mobileModelList", 1106003, "型号列表加载失败");
    Open("PAD0001", [&](const Driver& ui) {
        Answer("型号列表加载失败");
        ui.Click("btn_show_brand");
        ui.Click("btn_show_model");
        EXPECT_FALSE(Anywhere().Has("radom_btn")) << "no drop-down";
        ui.Click("btn_close");
    });
}

TEST_F(NewDevicesWindow, WhatTheCurrentPageTellsOfIsNotToldAgainWhileItLoads) {
    for (const Endpoint& load : {endpoint::kPhoneInfo, endpoint::kMobileModelList, endpoint::kConfigs})
        m_sim.FailNext(load.path, result_code::kMaintenance, "服务维护中");
    Open("PAD0001", [&](const Driver& ui) {
        ui.WaitText("lab_imei", "获取失败");
        ui.WaitText("btn_show_brand", "无可选项");
        // The overlay ends with the last answer, on the thread that would open a box for it.
        Anywhere().InWindow("Animation").WaitNoWindow();
        EXPECT_FALSE(Anywhere().Has("text=服务维护中"));
        ui.Click("btn_close");
    });
    EXPECT_EQ(m_sim.Requests(endpoint::kConfigs.path).size(), 1u);
}

TEST_F(NewDevicesWindow, ARetrySendsTheFailedDevicesAndARestoreTheRecordedIdentities) {
    const std::string first = m_sim.Device("PAD0001")["padId"].asString();
    const std::string second = m_sim.Device("PAD0002")["padId"].asString();
    ASSERT_TRUE(base::WriteFileSafe(HistoryPath(),
                                    R"([{"Success": 1, "PadId": ")" + first +
                                        R"(", "ModifyTime": "2024.03.05 09:07:02", "IMEINumber": "861000000000001",
             "DeviceCode": "PAD0001", "bImei": true, "bAndroidId": true, "bWiFiMac": true, "bSerial": true},
            {"Success": 0, "PadId": ")" +
                                        second + R"(", "ModifyTime": "2024.03.05 09:07:02", "DeviceCode": "PAD0002",
             "Result": "失败", "bImei": true, "bSerial": true},
            {"Success": 1, "PadId": ")" +
                                        first + R"(", "ModifyTime": "2024.03.04 10:00:00", "DeviceCode": "PAD0001",
             "Result": "成功"}, {"Success": "damaged"}])"));
    Open("PAD0001", [&](const Driver& ui) {
        ui.WaitCount("lab_item_success", 2);
        ui.WaitText("lab_item_success#0", "1 / 1");
        ui.Click("btn_item_retry#0");
        ui.WaitText("lab_item_success#0", "2 / 0");
        ui.Click("btn_item_resume#1");
        Answer("该数据无法恢复，请点击重试.");
        ui.Click("btn_item_resume#0");
        ui.WaitUntil("lab_imei", "the restored IMEI", [](const driver::Control& label) {
            return label.text == "861000000000001" || label.text.size() == 15;
        });

        ui.Click("btn_item_more#0");
        const Driver details = Anywhere().InWindow("NewDeviceDetailUI");
        details.WaitCount("label_pad_code", 2);
        details.Click("opt_padcode");
        const Driver menu = Anywhere().InWindow("NewDeviceModifyCountMenuUI");
        menu.Click("text=PAD0001");
        details.WaitCount("label_pad_code", 2);
        details.WaitText("label_item_modify_time#1", "2024.03.04 10:00:00");
        details.Click("header_time");
        details.WaitText("label_item_modify_time#0", "2024.03.04 10:00:00");
        details.Click("header_time");
        details.WaitText("label_item_modify_time#0", "2024.03.05 09:07:02");
        details.Click("btn_close");
        details.WaitNoWindow();
        ui.Click("btn_close");
    });
    const std::vector<Json::Value> retries = m_sim.Requests(kRenew);
    ASSERT_EQ(retries.size(), 1u);
    EXPECT_EQ(retries[0]["padIds"], second);
    EXPECT_EQ(retries[0]["infoCodes"], "imei,serial,phoneModel");
    const Json::Value restore = *base::ParseJson(m_sim.WaitForRequest(kRestore)["infoData"].asString());
    EXPECT_EQ(restore["infoList"].size(), 2u);
    EXPECT_EQ(restore["isReboot"], 1);
    EXPECT_EQ(m_sim.Device("PAD0001")["imei"], "861000000000001");
    EXPECT_EQ(m_limiter.CountToday(), 1) << "the retry counts, the restore does not";
    EXPECT_EQ(HistoryStore::Read(HistoryPath()).size(), 3u);
}

TEST_F(NewDevicesWindow, TheDropDownsPickAmongTheTickedRowsAndKeepEachBrandsTicks) {
    Open("PAD0001", [&](const Driver& ui) {
        ui.WaitText("btn_show_model", "Mi 10");
        const Driver models = Anywhere().InWindow("PopMobileCombUI");
        ui.Click("btn_show_model");
        models.WaitCount("item_select_opt", 3);
        models.Click("item_select_opt#1");
        models.Click("item_select_opt#2");
        models.WaitText("radom_btn", "立即生成");
        models.WaitEnabled("radom_btn", false);
        models.WaitSelected("all_select_opt", false);
        ui.Click("btn_brand_reset");
        ui.WaitUntil("btn_show_brand", "another brand",
                     [](const driver::Control& button) { return button.text != "小米"; });
        ui.Click("btn_show_brand");
        const Driver brands = Anywhere().InWindow("PopMobileCombUI");
        brands.Click("text=小米");
        brands.WaitNoWindow();
        // The only ticked model.
        ui.WaitText("btn_show_model", "Mi 10");
        ui.Click("btn_show_model");
        models.WaitSelected("item_select_opt#0");
        models.WaitSelected("item_select_opt#1", false);
        models.Click("all_select_opt");
        models.WaitText("radom_btn", "随机生成");
        models.Click("radom_btn");
        models.WaitNoWindow();
        ui.WaitUntil("btn_show_model", "another model",
                     [](const driver::Control& button) { return button.text != "Mi 10"; });
        ui.Click("btn_close");
    });
}

TEST_F(NewDevicesWindow, ClosingWhileAChangeIsOutCountsItAndItsAnswerStillReachesTheHistory) {
    m_sim.Override(kRenew, R"({"delayMs": 1500})");
    Open("PAD0001", [&](const Driver& ui) {
        ui.WaitText("btn_show_brand", "小米");
        ui.Click("checkbox_note");
        ui.Click("btn_ok");
        // By the caption's button, which the waiting overlay leaves free: keys sent right after the overlay came
        // under the pointer can lose their modifier under Wine.
        ui.Click("btn_close");
    });
    EXPECT_EQ(m_limiter.CountToday(), 1) << "the service may carry it out";
    // The general pool answers in order: once a later request is back, so is the change.
    Drain();
    EXPECT_EQ(m_sim.Requests(kRenew).size(), 1u);
    EXPECT_EQ(m_limiter.CountToday(), 1);
    const HistoryStore::Records kept = HistoryStore::Read(HistoryPath());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].imeiNumber, m_sim.Device("PAD0001")["imei"].asString());
    m_now += 20'000;

    // A device that answers without an identity still gets its row, with the service's text, above the older
    // change; the details leave the rows in that order.
    ASSERT_TRUE(base::WriteFileSafe(HistoryPath(), R"([{"Success": 1, "PadId": "1", "ModifyTime": "2024.03.04 10:00:00",
        "DeviceCode": "PAD0009", "IMEINumber": "861000000000009"}])"));
    m_sim.Override(kRenew, R"({"body": {"code": 0, "msg": "成功", "response":
        [{"padId": 500001, "renewStatus": 2, "renewResult": "云手机繁忙", "padInfo": null}]}})");
    Open("PAD0001", [&](const Driver& ui) {
        ui.WaitText("lab_item_success#0", "1 / 0");
        ui.Click("checkbox_note");
        ui.Click("btn_ok");
        ui.WaitText("lab_item_success#0", "0 / 1");
        ui.WaitEnabled("btn_item_retry#0");
        ui.Click("btn_item_more#0");
        const Driver details = Anywhere().InWindow("NewDeviceDetailUI");
        details.WaitText("label_item_result", "云手机繁忙");
        details.WaitEnabled("btn_item_resume", false);
        details.Click("btn_close");
        details.WaitNoWindow();
        ui.WaitText("lab_item_success#0", "0 / 1");
        ui.WaitText("lab_item_success#1", "1 / 0");
        ui.Click("btn_close");
    });
}

// An answer cut off once the service has made the change, or a gateway's error: the change counts, the user is told
// that its outcome is unknown, and the labels show what the phone has now.
TEST_F(NewDevicesWindow, AChangeWhoseAnswerNeverCameCountsAndAsksThePhonesIdentityAgain) {
    int changes = 0;
    for (const auto& [spoilt, carriedOut] : {std::pair{R"({"cut": true})", true}, {R"({"status": 502})", false}}) {
        const std::string before = m_sim.Device("PAD0001")["imei"].asString();
        m_sim.Override(kRenew, spoilt);
        Open("PAD0001", [&](const Driver& ui) {
            ui.WaitText("btn_show_brand", "小米");
            ui.Click("checkbox_note");
            ui.Click("btn_ok");
            Answer("修改请求已提交，但未能读取修改结果。设备信息已刷新，请以显示的信息为准。");
            ui.WaitText("lab_imei", m_sim.Device("PAD0001")["imei"].asString());
            EXPECT_TRUE(ui.Has("text=暂无修改记录"));
            ui.Click("btn_close");
        });
        EXPECT_EQ(m_sim.Device("PAD0001")["imei"].asString() != before, carriedOut) << spoilt;
        EXPECT_EQ(m_limiter.CountToday(), ++changes) << spoilt;
        m_now += 20'000;
    }
    EXPECT_EQ(m_sim.Requests(kRenew).size(), 2u);
}

// The same for one device's renewal from the details.
TEST_F(NewDevicesWindow, ARenewalFromTheDetailsWhoseAnswerNeverCameCounts) {
    ASSERT_TRUE(base::WriteFileSafe(HistoryPath(),
                                    R"([{"Success": 0, "PadId": ")" + m_sim.Device("PAD0001")["padId"].asString() +
                                        R"(", "ModifyTime": "2024.03.05 09:07:02", "DeviceCode": "PAD0001",
        "Result": "失败", "bImei": true}])"));
    m_sim.Override(kRenew, R"({"cut": true})");
    Open("PAD0001", [&](const Driver& ui) {
        ui.WaitText("lab_item_success", "0 / 1");
        ui.Click("btn_item_more");
        const Driver details = Anywhere().InWindow("NewDeviceDetailUI");
        details.Click("btn_item_retry");
        Answer("修改请求已提交，但未能读取修改结果。设备信息已刷新，请以显示的信息为准。");
        details.Click("btn_close");
        details.WaitNoWindow();
        ui.WaitText("lab_imei", m_sim.Device("PAD0001")["imei"].asString());
        ui.Click("btn_close");
    });
    EXPECT_EQ(m_sim.Requests(kRenew).size(), 1u);
    EXPECT_EQ(m_limiter.CountToday(), 1);
}

// Closing the details leaves their renewal's answer to the history: the one-click window's while it is open, or else
// the file.
TEST_F(NewDevicesWindow, ARenewalFromTheDetailsAnsweredAfterTheyClosedReachesTheHistory) {
    const std::string failed = R"([{"Success": 0, "PadId": ")" + m_sim.Device("PAD0001")["padId"].asString() +
                               R"(", "ModifyTime": "2024.03.05 09:07:02", "DeviceCode": "PAD0001",
        "Result": "失败", "bImei": true}])";
    const auto renewAndClose = [this](const Driver& ui) {
        m_sim.Override(kRenew, R"({"hold": true, "delayMs": 60000})");
        ui.WaitText("lab_item_success", "0 / 1");
        ui.Click("btn_item_more");
        const Driver details = Anywhere().InWindow("NewDeviceDetailUI");
        const size_t sent = m_sim.Requests(kRenew).size();
        details.Click("btn_item_retry");
        ASSERT_FALSE(m_sim.WaitForRequest(kRenew, sent + 1).isNull());
        // By the caption's button, which the waiting overlay leaves free.
        details.Click("btn_close");
        details.WaitNoWindow();
    };
    const auto renewed = [this] {
        const HistoryStore::Records kept = HistoryStore::Read(HistoryPath());
        return kept.size() == 1u && kept[0].success && kept[0].bImei &&
               kept[0].imeiNumber == m_sim.Device("PAD0001")["imei"].asString();
    };

    ASSERT_TRUE(base::WriteFileSafe(HistoryPath(), failed));
    Open("PAD0001", [&](const Driver& ui) {
        renewAndClose(ui);
        m_sim.Override(kRenew, R"({"times": 0})");
        ui.WaitText("lab_item_success", "1 / 0");
        ui.Click("btn_close");
    });
    EXPECT_TRUE(renewed());

    ASSERT_TRUE(base::WriteFileSafe(HistoryPath(), failed));
    m_now += 20'000;
    Open("PAD0001", [&](const Driver& ui) {
        renewAndClose(ui);
        ui.Click("btn_close");
    });
    m_sim.Override(kRenew, R"({"times": 0})");
    Drain();
    EXPECT_TRUE(renewed());
    EXPECT_EQ(m_sim.Requests(kRenew).size(), 2u);
    EXPECT_EQ(m_limiter.CountToday(), 2);
}

// A change that never left this machine was not made: it is told as the network's failure and does not count, from
// the window as from the details.
TEST_F(NewDevicesWindow, AChangeThatNeverLeftIsToldAndDoesNotCount) {
    ASSERT_TRUE(base::WriteFileSafe(HistoryPath(),
                                    R"([{"Success": 0, "PadId": ")" + m_sim.Device("PAD0001")["padId"].asString() +
                                        R"(", "ModifyTime": "2024.03.05 09:07:02", "DeviceCode": "PAD0001",
        "Result": "失败", "bImei": true}])"));
    Open("PAD0001", [&](const Driver& ui) {
        ui.WaitText("btn_show_brand", "小米");
        for (const Endpoint& load : {endpoint::kPhoneInfo, endpoint::kMobileModelList, endpoint::kConfigs})
            ASSERT_FALSE(m_sim.WaitForRequest(load.path).isNull()) << load.path;
        ChangeServer([](base::ServerEnvironment& server) { server.api = "https://127.0.0.1:1"; });
        ui.Click("checkbox_note");
        ui.Click("btn_ok");
        Answer("抱歉，网络连接失败，请重试");
        ui.Click("btn_item_more");
        const Driver details = Anywhere().InWindow("NewDeviceDetailUI");
        details.Click("btn_item_retry");
        Answer("抱歉，网络连接失败，请重试");
        details.Click("btn_close");
        details.WaitNoWindow();
        ui.WaitText("lab_item_success", "0 / 1");
        ui.Click("btn_close");
    });
    EXPECT_EQ(m_sim.Requests(kRenew).size(), 0u);
    EXPECT_EQ(m_limiter.CountToday(), 0);
}
