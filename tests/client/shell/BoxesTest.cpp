#include "TestWindows.h"
#include "base/Files.h"
#include "controls/DownloadImgManager.h"
#include "controls/RegisterControls.h"
#include "listener/HttpListener.h"
#include "shell/MsgBoxes.h"
#include "shell/SmallBoxes.h"
#include "shell/Tips.h"

namespace {

using driver::Driver;
using test::User;

std::string Repeated(const std::string& text, int times) {
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}

// Looks at the box, and presses one of its buttons.
auto Answering(std::string shot, std::string button) {
    return [shot, button](const Driver& ui) {
        const Driver box = ui.InWindow(ui.Wait(button).window);
        box.SaveShot(shot);
        box.Click(button);
    };
}

class Boxes : public testing::Test {
protected:
    test::Dialog dialog;
    const HWND owner = dialog.GetHWND();
};

TEST_F(Boxes, OnlyTheConfirmButtonConfirms) {
    const std::pair<std::string, bool> kCases[] = {
        {"yes_button", true}, {"cancel_button", false}, {"close_button", false}, {"enter", true}, {"escape", false}};
    for (const auto& [action, confirms] : kCases) {
        const User user([&, action = action](const Driver& ui) {
            ui.WaitFocused("yes_button");
            ui.InWindow("MsgBox").SaveShot("box_confirm");
            action.ends_with("_button") ? ui.Click(action) : ui.Press(action);
        });
        EXPECT_EQ(ShowMsgBox(owner, {.text = "是否需要退出当前账号？", .type = MsgBoxType::Confirm}), confirms)
            << action;
    }
    EXPECT_FALSE(ShowMsgBox(owner, ""));
}

TEST_F(Boxes, ABoxHasTheSizeAskedForAndGrowsWithItsTextAndThenScrolls) {
    const auto show = [&](MsgBoxParam param, const std::string& holder, const std::string& shot) {
        RECT rect{};
        const User user([&](const Driver& ui) {
            ui.WaitText(holder, param.text);
            EXPECT_FALSE(ui.Has("cancel_button"));
            rect = ui.InWindow("MsgBox").WaitWindow().rect;
            Answering(shot, "yes_button")(ui);
        });
        ShowMsgBox(owner, param);
        return dialog.DivScale(SIZE{ui::Width(rect), ui::Height(rect)});
    };
    const SIZE standard = show({.text = "请先关闭播放窗口"}, "Msg", "box_notice");
    EXPECT_EQ(standard.cx, 360);
    EXPECT_EQ(standard.cy, 168);
    const SIZE asked = show({.text = "兑换成功", .width = 300, .height = 180}, "Msg", "box_asked");
    EXPECT_EQ(asked.cx, 300);
    EXPECT_EQ(asked.cy, 180);
    const SIZE wide = show({.text = "请先关闭播放窗口", .width = 480}, "Msg", "box_wide");
    EXPECT_EQ(wide.cx, 480);
    EXPECT_EQ(wide.cy, 168);
    const std::string longer = Repeated("设备正在进行宏命令，请稍后再试。", 6);
    EXPECT_GT(show({.text = longer, .width = 300, .height = 180}, "Msg", "box_grown").cy, 180);
    EXPECT_LT(show({.text = Repeated(longer, 15)}, "rich_msg", "box_scrolling").cy, 400);
}

// The longest texts of the windows that ask for their boxes at 300 x 180 fit without growing it.
TEST_F(Boxes, TheTextsOfTheSmallerBoxesFitThem) {
    const std::tuple<const char*, const char*, MsgBoxType> kCases[] = {
        {"取消后被授权方将无法控制此云手机，是否确定取消授权?", "提示", MsgBoxType::Confirm},
        {"授权可能会影响您的信息安全,您确定授权吗?", "提示", MsgBoxType::Confirm},
        {"邮箱验证码发送成功，请注意查收", "系统提示", MsgBoxType::Notice},
        {"您暂未绑定手机号，不支持设置密码", "系统提示", MsgBoxType::Notice},
        {"需要关闭同步或者播放窗口才能退出!", "", MsgBoxType::Notice},
        {"检测到摄像头断开连接，请重新连接", "", MsgBoxType::Notice},
    };
    int shot = 0;
    for (const auto& [text, title, type] : kCases) {
        RECT rect{};
        const User user([&, text = text](const Driver& ui) {
            ui.WaitText("Msg", text);
            rect = ui.InWindow("MsgBox").WaitWindow().rect;
            Answering("box_small_" + std::to_string(++shot), "yes_button")(ui);
        });
        ShowMsgBox(owner, {.text = text, .title = title, .type = type, .width = 300, .height = 180});
        const SIZE size = dialog.DivScale(SIZE{ui::Width(rect), ui::Height(rect)});
        EXPECT_EQ(size.cx, 300) << text;
        EXPECT_EQ(size.cy, 180) << text;
    }
}

TEST_F(Boxes, ChoicesComeBackWithTheAnswer) {
    {
        const User user(Answering("box_replace", "yes_button"));
        EXPECT_TRUE(ShowReplacePadConfirm(owner).value().keepAppIcons);
    }
    {
        const User user([](const Driver& ui) {
            ui.Click("opt_sel");
            ui.Click("yes_button");
        });
        EXPECT_FALSE(ShowReplacePadConfirm(owner).value().keepAppIcons);
    }
    {
        SelectMsgBoxWnd box(owner, "检测到以下快捷键被占用：\n\n上一台：Ctrl+Left\n下一台：Ctrl+Right");
        const User user([](const Driver& ui) {
            ui.Click("opt_sel");
            Answering("box_select", "btn_close")(ui);
        });
        EXPECT_FALSE(box.Ask());
        EXPECT_TRUE(box.IsOptionChecked());
    }
    {
        const User user(Answering("box_renew", "text=立即续费"));
        EXPECT_TRUE(
            ShowMsgBoxUpdateDevice(owner, {.text = "云手机已到期，续费后可继续使用", .type = MsgBoxType::Confirm}));
    }
    const User user(Answering("box_exit", "text=仍然退出"));
    EXPECT_TRUE(ShowExitConfirm(owner, {.text = "有文件正在传输，退出后将暂停。", .title = "提示", .textLeft = true}));
}

TEST_F(Boxes, TheCustomerServiceBoxTellsItsButtonsApart) {
    const struct {
        int repeats;
        std::string holder, button;
        UINT code;
    } kCases[] = {
        {1, "label_content", "btn_ok", 1}, {6, "label_content", "btn_cancel", 2}, {20, "edit_content", "btn_close", 8}};
    for (const auto& row : kCases) {
        const std::string text = Repeated("当前排队人数较多，请稍候", row.repeats);
        CKeFuMessageBoxUI box(owner);
        box.SetContent(text, "在线客服");
        const User user([&](const Driver& ui) {
            const Driver inBox = ui.InWindow("MessageBoxUI");
            inBox.WaitText(row.holder, text);
            Answering("box_kefu_" + row.button, row.button)(inBox);
        });
        EXPECT_EQ(box.DoModal(), row.code);
    }
}

TEST_F(Boxes, NoticesClose) {
    {
        const User user(Answering("box_rename_failed", "know_btn"));
        UpdateNameBox(owner, UpdateNameBox::Kind::Warning, "名称包含敏感词，请修改后重试。名称不能超过十六个字符。")
            .DoModal();
    }
    {
        const User user([](const Driver& ui) { ui.InWindow("PadRenamePopUI").SaveShot("box_renamed"); });
        EXPECT_EQ(UpdateNameBox(owner, UpdateNameBox::Kind::Success, "").DoModal(), 0u) << "by itself";
    }
    {
        const User user(Answering("box_just_show", "btn_close1"));
        CJustShowMsgBox(owner, "超出最大字符限制，已为您粘贴前6000字符").DoModal();
    }
    const base::LifetimeToken manual = widgets::ShowModeless<CActivationCodeManualWnd>(owner)->Token();
    const User user(Answering("box_manual", "btn_ok"));
    EXPECT_TRUE(test::WaitFor([&] { return !manual.Alive(); }));
}

TEST_F(Boxes, TheMaintenanceNoticeShowsItsPicture) {
    const test::HttpListener web([](const httplib::Request&, httplib::Response& response) {
        const auto logo = base::ReadFileBytes(ui::CPaintManagerUI::GetResourcePath() + "Brand\\logo_96.png");
        response.set_content(logo.value(), "image/png");
    });
    RegisterControls();
    DownloadImgManager::instance().Start();
    const User user([](const Driver& ui) {
        ui.WaitPixel(driver::Target("icon").At(0.1, 0.5), 0xFF616A, 48);
        Answering("box_maintenance", "text=查看公告")(ui);
    });
    ShowMaintainMsgBox(owner, MaintenanceNotice{"1", web.Url() + "/a.png", "file:///C:/windows/notepad.exe",
                                                "服务器正在升级，预计 12:00 恢复，给您带来不便敬请谅解。", "查看公告"});
}

TEST_F(Boxes, AToastEndsWithItsTimeOrItsWindow) {
    const auto toastIsGone = [] { return !FindWindowW(L"MsgTip", nullptr); };
    ShowTip(owner, "复制成功", 1);
    EXPECT_FALSE(toastIsGone());
    EXPECT_EQ(GetActiveWindow(), owner);
    EXPECT_TRUE(test::WaitFor(toastIsGone));

    auto* edit = dialog.Find<ui::CContainerUI>("root")->Emplace<ui::CEditUI>();
    edit->SetFloat(true);
    edit->SetFixedPos({40, 60, 300, 92});
    ShowTip(owner, "程序正在处理中，请稍后再试。这条提示很长，所以会折成两行。", 3600);
    ShowTipEx(edit, "请输入密码", 3600, kInvalidBorder);
    test::ActNow([&](const Driver& ui) {
        EXPECT_GT(ui.Wait("text=请输入密码").rect.top, ui.Wait("kind=Edit").rect.bottom);
        ui.SaveShot("toasts");
    });
    dialog.ShowWnd(false);
    EXPECT_TRUE(test::WaitFor(toastIsGone));
}

} // namespace
