#include "TestWindows.h"
#include "base/ClipBoard.h"
#include "base/MessagePayload.h"
#include "service/DataManager.h"
#include "service/Endpoints.h"
#include "shell/ResetPasswordHelper.h"
#include "support/Faults.h"
#include "support/Updater.h"

namespace {

using test::Dialog;
using testing::ElementsAre;

// The result lives for as long as the record does.
std::weak_ptr<int> PostReply(HWND window, int code = 0, std::string message = {}) {
    auto record = std::make_unique<OPERATION_DATA>(endpoint::kLoginAd);
    const auto mark = std::make_shared<int>();
    record->result = mark;
    record->code = code;
    record->message = std::move(message);
    base::PostOwned(window, WM_PC_SERVICE_RESULT, std::move(record));
    return mark;
}

bool TakeQuit() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            return true;
        DispatchMessageW(&message);
    }
    return false;
}

struct ContentPage : UControlBase {
    explicit ContentPage(std::function<void()> onReply) : UControlBase("Common/Empty.xml"), onReply(onReply) {}
    void OperateServiceEvent(OPERATION_DATA&) override { onReply(); }

    std::function<void()> onReply;
};

TEST(WindowBase, AReplyReachesThePagesThenTheWindowAndIsAlwaysFreed) {
    const test::CaughtFaults caught;
    Dialog dialog;
    std::vector<std::string> heard;
    dialog.AddChildControl<ContentPage>("root", [&] { heard.push_back("page"); });
    auto* removed = dialog.AddChildControl<ContentPage>("root", [&] { heard.push_back("removed"); });
    removed->GetParent()->Remove(removed);
    dialog.onReply = [&](OPERATION_DATA&) {
        heard.push_back("window");
        throw std::runtime_error("a handler fails");
    };

    const auto reply = PostReply(dialog.GetHWND());
    test::PumpMessages();
    EXPECT_THAT(heard, ElementsAre("page", "window"));
    EXPECT_TRUE(reply.expired());
    EXPECT_THAT(caught.Texts(), ElementsAre("a reply's handler failed: a handler fails"));

    const auto undelivered = PostReply(dialog.GetHWND());
    DestroyWindow(dialog.GetHWND());
    EXPECT_TRUE(undelivered.expired());
}

TEST(WindowBase, APageMayEndTheWindowInTheMiddleOfAReply) {
    Dialog* dialog = widgets::ShowModeless<Dialog>();
    const HWND window = dialog->GetHWND();
    dialog->AddChildControl<ContentPage>("root", [window] { DestroyWindow(window); });
    dialog->AddChildControl<ContentPage>("root", [] { ADD_FAILURE(); });
    dialog->onReply = [](OPERATION_DATA&) { ADD_FAILURE(); };

    const auto reply = PostReply(window);
    EXPECT_TRUE(test::WaitFor([&] { return reply.expired(); }));
}

TEST(WindowBase, TheWaitingOverlayKeepsToItsWindow) {
    Dialog dialog;
    SendMessageW(dialog.GetHWND(), WM_PC_SHOW_WAITING, 1, 0);
    const HWND overlay = FindWindowW(L"Animation", nullptr);
    ASSERT_TRUE(IsWindowVisible(overlay));

    MoveWindow(dialog.GetHWND(), 100, 120, 500, 400, TRUE);
    RECT covered{};
    GetWindowRect(overlay, &covered);
    EXPECT_TRUE(ui::SameRect(covered, {100, 120 + dialog.Scale(48), 600, 520}));
    test::ActNow([](const driver::Driver& ui) { ui.SaveShot("waiting"); });

    EnableWindow(dialog.GetHWND(), FALSE);
    EXPECT_FALSE(IsWindowVisible(overlay)) << "behind a modal box";
    EnableWindow(dialog.GetHWND(), TRUE);
    EXPECT_TRUE(IsWindowVisible(overlay));
    SendMessageW(dialog.GetHWND(), WM_PC_SHOW_WAITING, 2, 0);
    EXPECT_FALSE(IsWindowVisible(overlay));
}

TEST(WindowBase, AWaitingWindowTakesNoKeys) {
    Dialog dialog;
    auto* button = dialog.Find<ui::CContainerUI>("root")->Add(ui::Make<ui::CButtonUI>());
    int presses = 0;
    button->OnClick([&] { ++presses; });
    button->SetFocus();
    const auto press = [&](WPARAM key) {
        SendMessageW(dialog.GetHWND(), WM_KEYDOWN, key, 0);
        SendMessageW(dialog.GetHWND(), WM_KEYUP, key, 0);
    };

    SendMessageW(dialog.GetHWND(), WM_PC_SHOW_WAITING, 1, 0);
    press(VK_RETURN);
    press(VK_SPACE);
    EXPECT_EQ(presses, 0);
    ASSERT_TRUE(button->IsFocused());

    SendMessageW(dialog.GetHWND(), WM_PC_SHOW_WAITING, 0, 0);
    press(VK_RETURN);
    EXPECT_EQ(presses, 1);
}

// A field types through a child window of its own, which the window's messages never see.
TEST(WindowBase, AWaitingWindowsFieldTakesNoTypingAndSendsNoEnter) {
    Dialog dialog;
    auto* edit = dialog.Find<ui::CContainerUI>("root")->Add(ui::Make<ui::CEditUI>());
    edit->SetFixedHeight(32);
    int returns = 0;
    edit->On(ui::NotifyType::Return, [&] { ++returns; });
    edit->SetText("PAD0001");
    edit->SetFocus();
    ASSERT_TRUE(test::WaitFor([&] { return GetFocus() && GetParent(GetFocus()) == dialog.GetHWND(); }));
    const auto type = [&](std::wstring_view keys) {
        for (const wchar_t key : keys) {
            const WPARAM pressed = key == L'\r' ? VK_RETURN : key == 0x16 ? 'V' : VkKeyScanW(key) & 0xFF;
            SendMessageW(GetFocus(), WM_KEYDOWN, pressed, 0);
            SendMessageW(GetFocus(), WM_CHAR, key, 0);
            SendMessageW(GetFocus(), WM_KEYUP, pressed, 0);
        }
    };
    ASSERT_TRUE(util::ClipBoard::SetClipBoardText(dialog.GetHWND(), "PAD0002"));

    SendMessageW(dialog.GetHWND(), WM_PC_SHOW_WAITING, 1, 0);
    type(L"x\b\x16\r");
    EXPECT_EQ(edit->GetText(), "PAD0001");
    EXPECT_EQ(returns, 0);
    EXPECT_TRUE(edit->IsFocused());

    SendMessageW(dialog.GetHWND(), WM_PC_SHOW_WAITING, 0, 0);
    type(L"9\r");
    EXPECT_EQ(edit->GetText(), "PAD00019");
    EXPECT_EQ(returns, 1);
}

TEST(WindowBase, ADemandToUpdateIsToldOnceAndStartsTheUpdater) {
    test::InstallUpdater();
    Dialog dialog;
    const test::User user([](const driver::Driver& ui) {
        ui.WaitText("Msg", "请更新客户端");
        EXPECT_EQ(ui.InWindow("MsgBox").Windows().size(), 1u);
        ui.Click("yes_button");
    });
    PostReply(dialog.GetHWND(), result_code::kMustUpdate, "请更新客户端");
    PostReply(dialog.GetHWND(), result_code::kMustUpdate, "请更新客户端");

    EXPECT_TRUE(TakeQuit());
    EXPECT_THAT(test::WaitForUpdaterArguments(), ElementsAre("Client", std::to_string(GetCurrentProcessId())));
}

class PageSwitcher : public testing::Test {
protected:
    PageSwitcher() {
        for (const PageId id : {PageId::Login, PageId::Main})
            pages.SetPageFactory(id, [id] { return std::make_unique<test::Plain<CPageBaseUI>>(id); });
    }

    static void LogIn(const std::string& sessionId) {
        CDataManager::instance().UpdateUserInfo([&](UserInfo& user) {
            user.userId = 10001;
            user.sessionId = sessionId;
        });
    }

    CPageManage& pages = CPageManage::instance();
};

TEST_F(PageSwitcher, OnlyClosingTheCurrentPageEndsTheProgram) {
    ASSERT_TRUE(pages.ShowPage(PageId::Login));
    const HWND login = pages.GetCurPageHwnd();
    ASSERT_TRUE(pages.ShowPage(PageId::Main));
    const HWND main = GetMainHwnd();
    pages.ShowPage(PageId::Main);
    EXPECT_FALSE(TakeQuit());
    EXPECT_FALSE(IsWindow(login));
    EXPECT_EQ(pages.GetPageHwnd(PageId::Login), nullptr);
    EXPECT_EQ(pages.GetCurPageHwnd(), main);

    pages.GetPage(PageId::Main)->ClosePage();
    EXPECT_TRUE(TakeQuit());
    EXPECT_EQ(GetMainHwnd(), nullptr);
}

TEST_F(PageSwitcher, APageThatCannotBeMadeLeavesTheCurrentOne) {
    struct Broken : test::Plain<CPageBaseUI> {
        using Plain::Plain;
        void InitWnd() override { Find("missing"); }
    };
    pages.SetPageFactory(PageId::Main, [] { return std::make_unique<Broken>(PageId::Main); });
    pages.ShowPage(PageId::Login);

    EXPECT_FALSE(pages.ShowPage(PageId::Main));
    EXPECT_FALSE(TakeQuit());
    EXPECT_EQ(pages.GetCurrentPageId(), PageId::Login);
    EXPECT_TRUE(IsWindowVisible(pages.GetCurPageHwnd()));
}

TEST_F(PageSwitcher, ClosesEveryPopupThatShows) {
    Dialog first;
    Dialog ownedByFirst(first.GetHWND());
    Dialog last;
    Dialog hidden;
    hidden.ShowWnd(false);

    pages.CloseAllPopups(false);
    EXPECT_FALSE(first.GetHWND() || ownedByFirst.GetHWND() || last.GetHWND());
    EXPECT_TRUE(hidden.GetHWND());
}

TEST_F(PageSwitcher, ARevokedSessionIsToldOnceAndClosesItsDialogs) {
    ResetPasswordHelper& helper = ResetPasswordHelper::instance();
    LogIn("first");
    helper.UpdateCurrentUser();
    pages.ShowPage(PageId::Login);
    EXPECT_FALSE(helper.ShowReloginTip()) << "on the login page";
    pages.ShowPage(PageId::Main);
    LogIn("second");
    EXPECT_FALSE(helper.ShowReloginTip()) << "for another session";
    helper.UpdateCurrentUser();

    Dialog open(GetMainHwnd());
    Dialog(GetMainHwnd()).ShowWnd(); // gone long before the tip
    CMessageWindow::instance().PostTask(open.Token(), [&] {
        EXPECT_FALSE(helper.ShowReloginTip()) << "while the tip shows";
        EXPECT_TRUE(pages.FlashModalBox());
    });
    const test::User user([](const driver::Driver& ui) {
        ui.WaitText("Msg", "账号密码已失效，请重新登录");
        ui.Click("text=确认");
    });
    EXPECT_TRUE(helper.ShowReloginTip());
    EXPECT_TRUE(test::WaitFor([&] { return !open.GetHWND(); }));
    EXPECT_TRUE(IsWindow(GetMainHwnd()));
    EXPECT_FALSE(pages.FlashModalBox());
}

} // namespace
