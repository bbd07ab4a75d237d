#include "LoginPageTest.h"
#include "base/Files.h"
#include "base/Path.h"
#include "e2e/Keyboard.h"

#include <filesystem>

namespace {

class Centre : public LoginPageTest {
protected:
    driver::Driver OpenMenu() const {
        ui.Click("btn_header");
        const driver::Driver menu = ui.InWindow("PersonalDataUI");
        menu.Wait("btn_pensonal_center");
        return menu;
    }

    driver::Driver OpenCentre() const {
        OpenMenu().Click("btn_pensonal_center");
        const driver::Driver centre = ui.InWindow("CPensonalCenter");
        centre.Wait("name_edit");
        return centre;
    }

    void ExpectTipAt(const driver::Driver& window, const std::string& button, const std::string& text) const {
        ExpectTip([&] { window.Click(button); }, text);
    }

    // The picture code, then the SMS, whose code the simulator always takes.
    void VerifyBySms(const driver::Driver& centre, const std::string& step) const {
        const std::string infix = step.empty() ? "" : step + "_";
        CopyPictureCode("btn_" + (step == "current" ? std::string("currnet_") : infix) + "phone_image_verify",
                        "edit_" + infix + "verify_code_image_phone");
        centre.Click("btn_send_" + infix + "verify_code_phone");
        ConfirmBox("短信发送成功");
        centre.Type("edit_" + infix + "verify_code_phone", "123456");
    }
};

std::string Repeat(const std::string& text, int times) {
    std::string all;
    for (int index = 0; index < times; ++index)
        all += text;
    return all;
}

} // namespace

TEST_F(Centre, TheMenuShowsTheAccountAndHidesWhenLeft) {
    Json::Value waiting(Json::arrayValue);
    for (int index = 0; index < 100; ++index)
        waiting.append(base::JsonObject({{"recordId", index}, {"rbcNum", 1}}));
    simulator.SetKnobs(base::WriteJson(
        base::JsonObject({{"waitingRewards", base::JsonObject({{"waitReceives", waiting}})},
                          {"assets", base::JsonObject({{"rbcAmount", 35}, {"scoreGrade", 3}, {"walletAmount", 0}})}})));
    LogInAsDemo();

    driver::Driver menu = OpenMenu();
    menu.WaitText("label_account", "13800000000");
    menu.Wait("text=LV3");
    menu.WaitText("lab_rbc_new", "99+");
    menu.WaitText("lab_rbc_count", "35");
    menu.Wait("btn_sign");
    EXPECT_EQ(menu.Wait("label_userid").text.rfind("ID: ", 0), 0u);
    ui.SaveShot("account-menu");
    test::PressInto(menu, "alt+f4");
    menu.WaitNoWindow();
    ui.Wait("btn_header");

    menu = OpenMenu();
    ui.Click("opt_pad");
    menu.WaitNoWindow();
}

TEST_F(Centre, TheMenuCountsTheSignedDaysOnceSignedToday) {
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    Json::Value days(Json::arrayValue);
    days.append(base::JsonObject({{"finishDay", 1}, {"finishTime", static_cast<Json::Int64>(now)}}));
    simulator.SetKnobs(base::WriteJson(base::JsonObject(
        {{"signin", base::JsonObject({{"signinState", "2"},
                                      {"signinTask", base::JsonObject({{"taskModule", "2"}, {"finishCount", 7}})},
                                      {"userSigninList", days}})}})));
    LogInAsDemo();
    const driver::Driver menu = OpenMenu();
    menu.WaitText("lab_sign_day", "7");
    menu.Wait("btn_sign_2");
    EXPECT_FALSE(menu.Has("btn_sign"));
    ui.SaveShot("account-menu-signed");
}

TEST_F(Centre, TheMenuShowsNoSignInWhileTheServiceRunsNone) {
    simulator.SetKnobs(R"({"signin": {"signinState": "0", "signinTask": {"taskModule": "1", "finishCount": 3}}})");
    LogInAsDemo();
    const driver::Driver menu = OpenMenu();
    menu.Wait("btn_exit_login");
    EXPECT_FALSE(menu.Has("btn_sign"));
    EXPECT_FALSE(menu.Has("btn_sign_2"));
    ui.SaveShot("account-menu-no-signin");
}

TEST_F(Centre, APasswordIsCheckedThenChangedAndTheLoginAsksForTheNewOne) {
    LogInAsDemo();
    const driver::Driver centre = OpenCentre();
    centre.Click("opt_modify_pwd");
    centre.Type("oldpw_edit", "demo1234");
    centre.Type("newpw_edit", "abcdefgh");
    centre.Type("conpw_edit", "abcdefgh");
    ExpectTipAt(centre, "btn_save_modifyPwd", "密码错误,密码须为8-20位字母和数字组成!");
    centre.Type("newpw_edit", "abcd1234");
    ExpectTipAt(centre, "btn_save_modifyPwd", "两次密码输入不一致");
    centre.Type("conpw_edit", "abcd1234");
    centre.Type("oldpw_edit", "");
    ExpectTipAt(centre, "btn_save_modifyPwd", "请输入原密码");
    EXPECT_TRUE(simulator.Requests("/updatePassword").empty());

    centre.Type("oldpw_edit", "demo1234");
    centre.Click("btn_save_modifyPwd");
    ConfirmBox("密码修改成功");
    ui.Wait("tab_login_type");
    EXPECT_EQ(simulator.Requests("/updatePassword").size(), 1u);
    client->SubmitLogin("demo", "abcd1234");
    client->WaitLoggedIn();
}

TEST_F(Centre, AnAccountWithoutAPasswordSetsOne) {
    LogInAsDemo();
    simulator.ChangeAccount("demo", R"({"password": ""})");
    const driver::Driver centre = OpenCentre();
    centre.WaitText("opt_modify_pwd", "设置密码");
    centre.Click("opt_modify_pwd");
    centre.Type("edit_pwd", "abcd1234");
    centre.Type("edit_compw", "abcd1234");
    centre.Click("btn_save_modifyPwd");
    ConfirmBox("设置密码成功！");
    centre.WaitNoWindow();
    EXPECT_EQ(simulator.Requests("/supplementPassword").at(0)["password"].asString(), "abcd1234");
}

TEST_F(Centre, ANicknameIsSentWithinSixteenUnits) {
    LogInAsDemo();
    const driver::Driver centre = OpenCentre();
    centre.WaitText("name_edit", "演示用户");
    centre.Type("name_edit", Repeat("云", 9));
    ExpectTipAt(centre, "btn_save_info", "昵称最长不能超过16个英文字符, 或8个中文字符");
    EXPECT_TRUE(simulator.Requests("/updateUserData.html").empty());
    centre.Type("name_edit", Repeat("云", 8));
    centre.Click("btn_save_info");
    ConfirmBox("修改成功");
    EXPECT_EQ(simulator.Requests("/updateUserData.html").at(0)["nickName"].asString(), Repeat("云", 8));
}

TEST_F(Centre, AnAddressIsBoundAndUnboundByMail) {
    LogInAsDemo();
    const driver::Driver centre = OpenCentre();
    centre.Click("opt_bind_mail");
    centre.Type("edit_email_num", "a@b");
    ExpectTipAt(centre, "btn_get_email_code", "请输入正确的邮箱地址!");
    centre.Type("edit_email_num", "user@mail.cn");
    CopyPictureCode("btn_get_image_code", "edit_verify_code_image");
    centre.Click("btn_get_email_code");
    ConfirmBox("邮箱验证码发送成功，请注意查收");
    centre.WaitUntil("btn_get_email_code", "counting down",
                     [](const driver::Control& button) { return !button.enabled && button.text.ends_with("s"); });
    centre.Type("edit_email_verify_code", "123456");
    centre.Click("btn_save_email_");
    ConfirmBox("邮箱绑定成功");
    centre.WaitText("label_mail_num_show", "已绑定邮箱：user@mail.cn");
    ui.SaveShot("centre-mail-bound");

    centre.Click("btn_unbind_email");
    ui.InWindow("PensonalCenter_UnbindMail").Click("btn_unbind_mail_email");
    centre.Click("btn_get_email_code");
    ConfirmBox("邮件已发送，请注意查收");
    centre.Type("edit_email_code", "123456");
    centre.Click("btn_unbind_by_email");
    ConfirmBox("邮箱解绑成功");
    centre.WaitText("edit_email_num", "");
    centre.Wait("btn_get_image_code");
}

TEST_F(Centre, ANumberMovesInTwoStepsAndTheSessionEnds) {
    simulator.SetConfig(R"({"config_rebind_phone_switch": "1"})");
    const std::string cache = util::Path::GetAppCachePath();
    ASSERT_TRUE(base::EnsureFolder(cache + "13800000000"));
    ASSERT_TRUE(base::WriteFileSafe(cache + "13800000000/kept.txt", "kept"));
    // Logged in by the number, whose folder is the account's: the session's last writes go with it.
    StartClient();
    client->SubmitLogin("13800000000", "demo1234");
    client->WaitLoggedIn();
    const driver::Driver centre = OpenCentre();
    centre.Click("opt_bind_phone");
    centre.WaitText("label_phone_num_show", "已绑定手机号：13800000000");
    centre.Click("btn_switch_phone");
    centre.Type("edit_current_phone_num", "13800000000");
    VerifyBySms(centre, "current");
    centre.Click("btn_next_step");

    centre.Type("edit_new_phone_num", "21234567890");
    ExpectTipAt(centre, "btn_send_new_verify_code_phone", "手机号码格式错误！");
    centre.Type("edit_new_phone_num", "13811112222");
    VerifyBySms(centre, "new");
    centre.Click("btn_rebind_phone");
    ConfirmBox("换绑成功！请重新登录！");
    ui.Wait("tab_login_type");
    EXPECT_EQ(simulator.Requests("/rebindMobilePhone").at(1)["afterMobilePhone"].asString(), "13811112222");
    EXPECT_TRUE(test::WaitFor([&] { return std::filesystem::exists(base::FsPath(cache + "13811112222/kept.txt")); }));
    EXPECT_TRUE(std::filesystem::exists(base::FsPath(cache + "13811112222/System.ini")));
    EXPECT_FALSE(std::filesystem::exists(base::FsPath(cache + "13800000000")));
}

TEST_F(Centre, AnAccountWithoutANumberBindsOneFirst) {
    simulator.ChangeAccount("demo", R"({"mobilePhone": ""})");
    LogInAsDemo();
    driver::Driver menu = OpenMenu();
    menu.Wait("btn_no_email");
    menu.Click("btn_pensonal_center");
    const driver::Driver centre = ui.InWindow("CPensonalCenter");
    centre.Click("opt_modify_pwd");
    ConfirmBox("您暂未绑定手机号，不支持修改密码");
    centre.Type("edit_phone_num", "21234567890");
    ExpectTipAt(centre, "btn_send_verify_code_phone", "手机号码格式错误！");
    centre.Type("edit_phone_num", "13899990000");
    centre.Type("edit_password_phone", "bound1234");
    VerifyBySms(centre, "");
    centre.Click("btn_save_phone");
    centre.WaitText("label_phone_num_show", "已绑定手机号：13899990000");
}
