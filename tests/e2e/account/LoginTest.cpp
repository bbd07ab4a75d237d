#include "LoginPageTest.h"
#include "base/Crypto.h"
#include "base/Encoding.h"
#include "support/Updater.h"

namespace {

using testing::ElementsAre;

class Login : public LoginPageTest {
protected:
    void ExpectPageHeight(LONG height) const {
        EXPECT_TRUE(test::WaitFor([&] { return driver::Height(ui.InWindow("Tessarune").WaitWindow().rect) == height; }))
            << height;
    }

    void RefuseNextLogin(const std::string& envelope) const {
        simulator.Override(kCheckLogin, R"({"body": )" + envelope + "}");
    }

    // As bytes; a UTF-16 file loses its zeros, so that its ASCII can be searched too.
    static std::string AllData() {
        std::string all;
        for (const auto& file : std::filesystem::recursive_directory_iterator(base::FsPath(test::Client::DataFolder())))
            all += base::ReadFileBytes(W2U(file.path().wstring())).value_or("");
        std::erase(all, '\0');
        return all;
    }
};

TEST_F(Login, BySmsAndThenAutomatically) {
    StartClient();
    EXPECT_EQ(driver::Width(ui.InWindow("Tessarune").WaitWindow().rect), 480);
    ExpectPageHeight(712);
    ui.SaveShot("login_phone");
    ExpectTip("btn_get_sms", "请输入手机号");
    ui.Type("edit_phone", "1380000000");
    ui.Click("btn_get_sms");
    ConfirmBox("用户不存在");

    simulator.ChangeAccount("demo", R"({"needPictureCode": true})");
    ui.Type("edit_phone", "13800000000");
    ExpectTip("btn_get_sms", "请输入图形验证码");
    ExpectPageHeight(760);
    CopyPictureCode("btn_get_sms_img_code", "edit_sms_img_code");
    ExpectTip("btn_get_sms", "短信发送成功");
    EXPECT_FALSE(ui.Wait(driver::Target("btn_get_sms").Having("text=5")).enabled);
    ExpectTip("btn_login_by_phone", "请输入短信验证码");
    ui.Type("edit_sms_code", "654321");
    ExpectTip("btn_login_by_phone", "短信验证码不正确！");
    ui.SaveShot("login_phone_refused");
    ui.Type("edit_sms_code", "123456");
    ui.Click("opt_auto_login_phone");
    ui.Click("btn_login_by_phone");
    client->WaitLoggedIn();

    StartClient();
    client->WaitLoggedIn();
    EXPECT_EQ(simulator.Requests(kCheckLogin).back()["isAuto"], "1");
}

TEST_F(Login, ByPasswordAndThenAutomaticallyLeavingNoSecretReadable) {
    StartClient();
    ui.Click("btn_pwd_login");
    ExpectPageHeight(640);
    ui.SaveShot("login_account");
    ExpectTip("btn_login", "请输入账号");
    ui.Type("edit_account", "de mo");
    ui.WaitText("edit_account", "demo");
    ExpectTip("btn_login", "密码不能为空");
    ui.Type("edit_pwd", "wrong");
    ExpectTip("btn_login", "账号或密码错误！");

    ui.Click("opt_save_pwd");
    ui.Click("opt_auto_login");
    ui.WaitSelected("opt_save_pwd");
    simulator.ChangeAccount("demo", R"({"needPictureCode": true})");
    ui.Type("edit_pwd", "demo1234");
    ExpectTip("btn_login", "请输入图形验证码");
    ExpectPageHeight(688);
    CopyPictureCode("btn_verify_code", "edit_verify");
    ui.SaveShot("login_picture_code");
    ui.Press("enter");
    client->WaitLoggedIn();

    StartClient();
    client->WaitLoggedIn();
    const std::string session = simulator.WaitForRequest("checkBindMobilePhoneRemind", 2)["sessionId"].asString();
    EXPECT_TRUE(test::WaitFor(
        [&] { return base::WriteJson(simulator.Get("/sim/requests")).find("psw,auto") != std::string::npos; }));
    client.reset();
    const std::string data = AllData();
    for (const std::string& secret :
         {std::string("demo1234"), util::algorithm::CalcStringMD5("10001##demo1234"), session})
        EXPECT_EQ(data.find(secret), std::string::npos) << secret;
}

TEST_F(Login, SavedAccountsArePickedAndDeletedForGood) {
    for (const std::string name : {"demo", "other"}) {
        StartClient();
        client->SubmitLogin(name, name + "1234");
        client->WaitLoggedIn();
    }
    StartClient();
    const driver::Driver list = ui.InWindow("LoginCombUI");
    ui.WaitText("edit_account", "other");
    ui.Click("opt_comb_account");
    list.WaitCount("Label_UserName", 2);
    ui.Click("opt_comb_account");
    list.WaitNoWindow();
    ui.Click("opt_comb_account");
    list.Click("text=demo");
    ui.WaitText("edit_account", "demo");

    // The saved digest must be that of the picked account.
    simulator.ChangeAccount("demo", R"({"needDeviceCode": true})");
    ui.Click("btn_login");
    ui.Click("btn_close_");

    // The unfinished login has left "other" in front.
    for (const char* next : {"demo", ""}) {
        ui.Click("opt_comb_account");
        list.Hover("Label_UserName");
        ui.SaveShot(std::string("login_saved_") + next);
        list.Click("btn_del");
        ui.InWindow("PopDelMsgUI").SaveShot("login_delete");
        ui.InWindow("PopDelMsgUI").Click("btn_del");
        ui.WaitText("edit_account", next);
    }
    StartClient();
    ui.Click("btn_pwd_login");
    ui.WaitText("edit_account", "");
}

TEST_F(Login, TroubleWithTheServiceIsToldAndThePageKeepsAnswering) {
    StartClient();
    RefuseNextLogin(R"({"code": -8888, "response": {"content": "incomplete"}})");
    client->SubmitLogin("demo", "demo1234");
    ConfirmBox("当前服务器维护, 请稍后再试!");
    RefuseNextLogin(R"({"code": -8888, "response": {"pictureMode": "0", "pictureUrl": "-", "linkUrl": "-",
                                                     "content": "今晚维护", "buttonText": "知道了"}})");
    ui.Click("btn_login");
    ui.Wait("text=今晚维护");
    ui.Click("download");
    RefuseNextLogin(R"({"code": 1234567})");
    ui.Click("btn_login");
    ConfirmBox("登陆失败，请重试! ");

    simulator.Override(kCheckLogin, R"({"delayMs": 20000})");
    ui.Click("btn_login");
    ui.InWindow("Animation").WaitWindow();
    ui.SaveShot("login_waiting");
    ui.Click("close_btn");
    EXPECT_EQ(client->WaitForExit(), 0u);

    simulator.Kill();
    StartClient();
    client->SubmitLogin("demo", "demo1234");
    ConfirmBox("登陆失败! 抱歉，网络连接失败，请重试");
}

TEST_F(Login, AnUpdateThatTheLoginDemandsIsOffered) {
    test::InstallUpdater();
    StartClient();
    RefuseNextLogin(
        R"({"code": 1142003, "response": {"updateMust": 1, "updateUrl": "https://a.test/x", "versionCode": "4.12.28"}})");
    client->SubmitLogin("demo", "demo1234");
    ui.WaitText("lab_ver", "v4.12.28");
    ui.Click("cancel_button");
    EXPECT_EQ(client->WaitForExit(), 0u);

    StartClient();
    RefuseNextLogin(
        R"({"code": 3, "resultInfo": {"updateUrl": "https://a.test/new setup.exe", "versionCode": "5.0.0"}})");
    client->SubmitLogin("demo", "demo1234");
    ui.Click("btn_yes");
    EXPECT_EQ(client->WaitForExit(), 0u);
    EXPECT_THAT(test::WaitForUpdaterArguments(), ElementsAre("Client", std::to_string(client->Process().Id()),
                                                             "https://a.test/new setup.exe", "TessarunePro"));
}

TEST_F(Login, CustomerServiceSaysWhyItCannotHelp) {
    simulator.SetKnobs(R"({"kefuNote": {"title": "公告", "content": "节日期间回复较慢"}, "kefuQueue": 3})");
    simulator.FailNext("/tsr/kefu/post/apply", 1190001, "stale");
    StartClient();
    ui.Click("btn_kefu");
    ui.Wait("text=节日期间回复较慢");
    ui.Click("btn_ok");
    ConfirmBox("人工坐席繁忙，请您稍后重试");
    EXPECT_EQ(simulator.Requests("kefu/post/apply").size(), 2u);

    simulator.SetKnobs(R"({"kefuNote": null, "kefuVersion": 0})");
    ui.Click("btn_kefu");
    ui.Wait("text=请留言");
    ui.WaitText("btn_ok", "确定");
}

} // namespace
