#include "LoginPageTest.h"

namespace {

using Account = LoginPageTest;

constexpr char kWeakPasswordTip[] = "密码须为8-20位字母和数字组成";

TEST_F(Account, ANewUserRegistersAndLogsIn) {
    StartClient();
    ui.Click("opt_register");
    ExpectTip("register_button", "手机号不能为空");
    ui.Type("account_edit", "13912345678");
    ui.Type("verifyCode_edit", "a-b");
    ui.WaitText("verifyCode_edit", "ab");
    ExpectTip("getSms_button", "图形验证码不正确");
    CopyPictureCode("verifyCode_button", "verifyCode_edit");
    ExpectTip("getSms_button", "短信发送成功");
    ui.Type("SmsVerify_edit", "000000");
    ui.Type("passwd_edit", "lettersonly");
    ExpectTip("register_button", kWeakPasswordTip);
    ui.Type("passwd_edit", "fresh1234");
    ExpectTip("register_button", "请阅读并勾选同意用户协议");
    ui.Click("agree_option");
    ExpectTip("register_button", "短信验证码不正确");

    ui.Type("SmsVerify_edit", "123456");
    simulator.FailNext("/tsr/oauth/post/signUp", -8888, "");
    ui.Click("register_button");
    ConfirmBox("当前服务器维护");
    ui.SaveShot("register");
    ui.Click("register_button");
    ConfirmBox("注册成功!");
    ui.WaitText("edit_account", "13912345678");
    ui.Click("btn_login");
    client->WaitLoggedIn();
}

TEST_F(Account, AResetPasswordReplacesTheOldOne) {
    StartClient();
    ui.Click("btn_pwd_login");
    ui.Click("btn_forget_pwd");
    ui.Type("edit_account_pwd", "1380000");
    ExpectTip("btn_getSms_pwd", "手机号码格式错误！");
    ui.Type("edit_account_pwd", "138000000009");
    ui.WaitText("edit_account_pwd", "13800000000");
    CopyPictureCode("btn_veryCode_pwd", "edit_code_pwd");
    ExpectTip("btn_getSms_pwd", "短信发送成功");
    ui.Type("edit_SmsVerify_pwd", "123456");
    ui.Type("edit_passwd_pwd", "abc1234");
    ExpectTip("btn_forgetPasswd", kWeakPasswordTip);
    ui.Type("edit_passwd_pwd", "renewed99");
    ui.SaveShot("reset");
    ui.Click("btn_forgetPasswd");
    ConfirmBox("密码重置成功");
    ui.WaitText("edit_account", "13800000000");
    ui.Click("btn_login");
    client->WaitLoggedIn();

    StartClient();
    ExpectTip([&] { client->SubmitLogin("demo", "demo1234"); }, "账号或密码错误");
}

TEST_F(Account, ANewComputerIsConfirmedBySms) {
    simulator.ChangeAccount("demo", R"({"mobilePhone": "13812345678", "needDeviceCode": true})");
    StartClient();
    client->SubmitLogin("13812345678", "demo1234");
    ui.Wait("text=新设备登录验证");
    ui.WaitText("label_show_bind_phone", "138****5678");
    ui.Click("btn_phone_code_get");
    ConfirmBox("请输入图形验证码！");
    CopyPictureCode("btn_image_code_get", "edit_image_code");
    ui.Click("btn_phone_code_get");
    ConfirmBox("短信发送成功");
    ui.Type("edit_phone_code", "000000");
    ui.Click("btn_ok");
    ConfirmBox("短信验证码不正确");
    ui.Type("edit_phone_code", "123456");
    ui.SaveShot("new_device");
    ui.Click("btn_ok");
    client->WaitLoggedIn();
}

TEST_F(Account, ANewUserWithoutAPhoneBindsOneBeforeTheMainWindow) {
    simulator.ChangeAccount("demo", R"({"mobilePhone": "", "remindFlag": true, "isNewUser": true})");
    StartClient();
    client->SubmitLogin("demo", "demo1234");
    ui.Wait("btn_bind");
    ui.Type("edit_phone", "13800000001");
    ExpectTip("btn_getSms_code", "密码不能为空");
    ui.Type("edit_pwd", "bound1234");
    CopyPictureCode("btn_get_imgcode", "edit_img_code");
    ui.Click("btn_getSms_code");
    ConfirmBox("短信发送成功");
    ui.Type("edit_sms", "123456");
    ui.Click("btn_bind");
    ConfirmBox("该手机号已绑定其他账号");
    ui.Click("opt_pwd_switch");
    ui.WaitText("edit_pwd", "bound1234");
    ui.Type("edit_phone", "13700000000");
    ui.SaveShot("bind_at_login");
    ui.Click("btn_bind");
    ConfirmBox("绑定成功");
    ui.WaitGone("btn_bind");
    client->WaitLoggedIn();
    EXPECT_EQ(simulator.Post("/sim/accounts/demo")["mobilePhone"], "13700000000");
}

TEST_F(Account, AnOlderUserWithoutAPhoneIsRemindedOrMadeToBindOne) {
    simulator.ChangeAccount("demo", R"({"mobilePhone": "", "remindFlag": true})");
    LogInAsDemo();
    ui.Wait("btn_cancel_phone");
    ui.SaveShot("bind_later");
    ui.Click("btn_close1");
    ui.WaitGone("btn_save_phone");

    simulator.ChangeAccount("demo", R"({"doneFlag": true})");
    StartClient();
    ui.Click("btn_login");
    ui.Click("btn_close1");
    EXPECT_FALSE(ui.Has("btn_cancel_phone"));
    ConfirmBox("您确认要退出Tessarune吗");

    // Back on the login page.
    ui.Click("btn_login");
    ExpectTip("btn_save_phone", "手机号不能为空");
    ui.Type("edit_phone", "13700000000");
    CopyPictureCode("btn_get_imgcode", "edit_img_code");
    ui.Type("edit_sms", "123456");
    ui.Click("btn_save_phone");
    ConfirmBox("绑定成功");
    ui.WaitGone("btn_save_phone");
    EXPECT_EQ(simulator.Post("/sim/accounts/demo")["mobilePhone"], "13700000000");
}

TEST_F(Account, ASwitchShowsOnlyTheNewAccountAndComesBackWithoutAPassword) {
    LogInAsDemo();
    ui.WaitText("lab_user_name", "演示用户");
    ui.Click("opt_list");
    ui.WaitSelected("opt_list");
    ui.Wait("text=云手机01");
    SwitchToFurtherAccount("other", "other1234", "另一位用户");
    ui.WaitGone("text=云手机01");
    ui.WaitSelected("opt_view");

    OpenAccountSwitch();
    ui.Click("text=ID: 88010001");
    ui.SaveShot("switch_over_main");
    ui.InWindow("SwitchAccountUI").Click("btn_login");
    ui.WaitText("lab_user_name", "演示用户");
    ui.Wait("text=云手机01");
    ui.WaitSelected("opt_list");
}

// A window of the former account would otherwise send its requests with the next account's session.
TEST_F(Account, TheFormerAccountsWindowsTakeNoInputDuringASwitchAndCloseAfterIt) {
    LogInAsDemo();
    ui.Click("btn_exchange");
    const driver::Driver states = ui.InWindow("DeviceStateUI");
    const HWND former = states.WaitWindow().handle;

    const driver::Driver login = FillFurtherAccount("other", "other1234");
    EXPECT_FALSE(IsWindowEnabled(former));
    login.Click("close_btn");
    login.WaitNoWindow();
    EXPECT_TRUE(test::WaitFor([&] { return IsWindowEnabled(former) != FALSE; }))
        << "a switch given up gives input back";

    const driver::Driver switching = ui.InWindow("SwitchAccountUI");
    switching.Click("btn_cancer");
    switching.WaitNoWindow();

    SwitchToFurtherAccount("other", "other1234", "另一位用户");
    states.WaitNoWindow();
}

TEST_F(Account, MaintenanceMetBySwitchingKeepsThePresentAccount) {
    LogInAsDemo();
    ui.WaitText("lab_user_name", "演示用户");
    const driver::Driver login = FillFurtherAccount("other", "other1234");
    simulator.FailNext("/tsr/oauth/post/checkLogin", 1100006, "");
    login.Click("btn_login");
    ConfirmBox("当前服务器维护, 请稍后再试!");
    login.Click("btn_login");
    ui.WaitText("lab_user_name", "另一位用户");
}

} // namespace
