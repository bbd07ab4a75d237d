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
    simulator.ChangeDevice("PAD0002", R"({"expand": "2,3"})");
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
    EXPECT_EQ(simulator.Requests("/renewPadInfo").at(0)["padIds"], before["padId"].asString());
}
