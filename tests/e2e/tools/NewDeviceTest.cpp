/*
 * Opens the new device window from a tile's menu and checks a successful renewal, a device that is
 * refused and three ways in which loading can fail. The simulator serves both as the service whose
 * answers are altered and as the witness of what the phone has become. Alterations are made before
 * the window opens, because the window asks for its data on opening.
 */
#include "e2e/ClientTest.h"

namespace {

using driver::Target;

class NewDevice : public test::ClientTest {
protected:
    NewDevice() : ClientTest(3) {}

    void OpenFromMenu(const std::string& padCode) const {
        ui.RightClick(Target("tile").Having("text=" + padCode));
        ui.InWindow("PopDevMenuUI").Click("btn_new_dev");
    }
};

} // namespace

TEST_F(NewDevice, TheDeviceMenuOpensTheWindowForThatPhone) {
    // Done before the login, so the client already has this value when it first lists its devices.
    simulator.ChangeDevice("PAD0002", R"({"expand": "2,3"})");
    // Taken before the change, as it gives both the values the window must show at first and the
    // identity that must differ afterwards.
    const Json::Value before = simulator.Device("PAD0001");
    LogInAsDemo();

    OpenFromMenu("PAD0002");
    ConfirmBox("GVIP云手机不支持该功能!");

    OpenFromMenu("PAD0001");
    const driver::Driver window = ui.InWindow("NewDevicesUI");
    window.WaitText("lab_imei", before["imei"].asString());
    window.WaitText("btn_show_brand", before["brandName"].asString());
    window.WaitText("btn_show_model", before["modelName"].asString());
    window.Click("checkbox_note");
    window.Click("btn_ok");
    window.WaitText("lab_item_success", "1 / 0");
    window.SaveShot("new_device_changed");
    window.Click("btn_close");
    window.WaitNoWindow();

    const Json::Value after = simulator.Device("PAD0001");
    EXPECT_NE(after["imei"], before["imei"]);
    // The request names the device by its padId, while the menu was opened through its pad code.
    EXPECT_EQ(simulator.Requests("/renewPadInfo").at(0)["padIds"], before["padId"].asString());
}

// Refused, broken and unreadable: each way in which the service fails the window's loading, one box tells it.
TEST_F(NewDevice, AFailedLoadingIsToldInOneBoxAndTheWindowGoesOn) {
    LogInAsDemo();
    const std::pair<const char*, const char*> kFaults[] = {
        {R"({"times": -1, "body": {"code": 1100500, "msg": "服务繁忙，请稍后再试"}})", "服务繁忙，请稍后再试"},
        {R"({"times": -1, "status": 500})", "抱歉，服务连接中断，请重试"},
        {R"({"times": -1, "mistype": "containers"})", "服务器返回的数据无法识别，请重试"},
    };
    // Both requests are made to fail in the same opening, so two failures arrive and only one box
    // may tell them.
    const char* const kLoading[] = {"/tsr/pad/post/phoneInfo", "/tsr/pad/post/mobileModelList"};
    for (const auto& [how, told] : kFaults) {
        for (const char* path : kLoading)
            simulator.Override(path, how);
        OpenFromMenu("PAD0001");
        const driver::Driver window = ui.InWindow("NewDevicesUI");
        const driver::Driver box = ui.InWindow(ui.InWindow("MsgBox").Wait("text=" + std::string(told)).window);
        box.Click("yes_button");
        box.WaitNoWindow();
        // Both failures have come by the time the identity and the brands show what is missing.
        window.WaitText("lab_imei", "获取失败");
        window.WaitText("btn_show_brand", "无可选项");
        window.SaveShot("new_device_loading_failed");
        EXPECT_TRUE(ui.InWindow("MsgBox").Windows().empty()) << how;
        window.Click("btn_close");
        window.WaitNoWindow();
        // Times 0 lifts the override on both paths, so the next round starts from a working
        // service and meets its own fault only.
        for (const char* path : kLoading)
            simulator.Override(path, R"({"times": 0})");
    }
}
