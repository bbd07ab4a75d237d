// The notice centre and its pop-ups over the simulated service, with a plain window in the main window's place.

#include "../../libs/service/ServiceTest.h"
#include "../shell/TestWindows.h"
#include "base/IniFile.h"
#include "base/OutsideInput.h"
#include "base/Path.h"
#include "controls/RegisterControls.h"
#include "notices/NoticePopups.h"
#include "notices/NoticeText.h"
#include "notices/NoticeUI.h"
#include "notices/PopAdUI.h"
#include "notices/VerInfoUI.h"
#include "service/DataManager.h"
#include "service/Interface.h"
#include "shell/ReadMessages.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Counts the reports of the notice centre. The tests wait for exact totals, so an additional
// report makes them fail as much as a lacking one.
struct Observer : NoticeViewObserver {
    void UpdateUnreadBadge() override { ++badges; }
    void ContinueAfterAdvert(bool) override { ++continued; }
    int badges = 0;
    int continued = 0;
};

class Notices : public ServiceTest {
protected:
    void SetUp() override {
        CMessageWindow::instance();
        RegisterControls();
        LogIn();
    }

    // The notice centre over a visible window, once its three lists have loaded.
    CNoticeUI& Open(const std::string& lists) {
        // The lists go to the simulated service before StartAccount requests them. "{}" stands for
        // three empty lists.
        m_sim.SetKnobs(R"({"notices": )" + lists + "}");
        m_centre.emplace(m_main.GetHWND(), m_observer);
        m_centre->StartAccount();
        // Messages and activities report through the badge, and the notices through
        // ContinueAfterAdvert, so it takes both counts to know that all three lists are in. EXPECT
        // is used because an ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(test::WaitFor([this] { return m_observer.continued == 1 && m_observer.badges == 2; }));
        return *m_centre;
    }

    ui::CListUI& List(NoticeKind kind) const { return *m_centre->Page(kind).Find<ui::CListUI>("list_notice"); }
    // On the detail page that shows.
    ui::CControlUI* Detail(const char* name) const {
        // The detail pages use the same control names, so the search starts from the page that is
        // selected at the moment of the call.
        auto* details = m_centre->Find<ui::CTabLayoutUI>("view_layout");
        return details->GetItemAt(details->GetCurSel())->Find(name);
    }
    std::string Shown(const char* name) const { return Detail(name)->GetText(); }

    // Turns each request into "type:id", such as "2:1" for message 1. Activities are reported to a
    // different address and do not appear here.
    std::vector<std::string> ReadMarks() const {
        std::vector<std::string> marks;
        for (const Json::Value& params : m_sim.Requests("/updateNoticeMsg"))
            marks.push_back(params["msgType"].asString() + ":" + params["mgsIds"].asString());
        return marks;
    }

    // As Drain, for the pool on which the lists load.
    static void DrainLists() {
        bool done = false;
        // Queues one more request on the second pool, behind those of the lists, and takes its
        // answer as the sign that they are through. The pump afterwards handles the messages still
        // waiting on this thread.
        api::RequestAuthCode("demo").OnPool(ServicePool::Second).Send(base::LifetimeToken::Forever(), [&](const auto&) {
            done = true;
        });
        ASSERT_TRUE(test::WaitFor([&] { return done; }));
        test::PumpMessages();
    }

    // Members are destroyed in reverse order, so the centre goes first, while the window and the
    // observer that it was given still exist.
    test::Dialog m_main;
    Observer m_observer;
    std::optional<CNoticeUI> m_centre;
};

TEST_F(Notices, OpeningTheCentreReadsItsFirstEntryOnce) {
    // The entry with id 0 gets no row, so three remain, and of these the second is read already.
    // That makes two unread.
    CNoticeUI& centre = Open(R"({"messages": [
        {"id": 1, "title": "续费提醒", "content": "您收到新的2条消息", "createTime": 0},
        {"id": 0, "title": "不算"},
        {"id": 2, "title": "", "content": "没有标题", "isRead": 1},
        {"id": 3, "title": "第三条"}]})");
    ASSERT_EQ(List(NoticeKind::Messages).GetCount(), 3);
    EXPECT_EQ(List(NoticeKind::Messages).GetItemAt(1)->Find("label_title")->GetText(), "（无标题）");
    EXPECT_EQ(centre.GetUnreadCount(), 2);
    EXPECT_TRUE(centre.Find("label_remind_msg")->IsVisible());

    centre.ShowNotice();
    // While the centre shows, the main window is disabled; Hide enables it again.
    EXPECT_FALSE(IsWindowEnabled(m_main.GetHWND()));
    EXPECT_EQ(Shown("title_label"), "续费提醒");
    // The service gave no time.
    EXPECT_FALSE(Detail("time_label")->IsVisible());
    // The number inside the message content is marked, as HighlightMessageCount does it.
    EXPECT_THAT(Shown("notify_label"), HasSubstr("<c accent>2</c>"));
    EXPECT_EQ(centre.GetUnreadCount(), 1);
    // Two reports came from loading the lists, and the third from reading the first entry.
    EXPECT_EQ(m_observer.badges, 3);

    // The row without a title opens its own entry.
    List(NoticeKind::Messages).SelectItem(1);
    EXPECT_EQ(Shown("notify_label"), "没有标题");
    centre.Hide();
    EXPECT_TRUE(IsWindowEnabled(m_main.GetHWND()));
    centre.ShowNotice();
    // Gives the marks time to reach the service before they are counted. Selecting the read entry
    // and showing the centre again must not have added one to the "2:1" of the first opening.
    Drain();
    EXPECT_THAT(ReadMarks(), ElementsAre("2:1"));
}

TEST_F(Notices, EachKindIsMarkedReadAsTheServiceKnowsIt) {
    // A userNoticeId of -1 means that the notice has no record for this user, so it is marked
    // under its noticeId with type 3, as "3:57".
    CNoticeUI& centre = Open(R"({"notices": [{"noticeId": 57, "userNoticeId": -1, "noticeTitle": "公告"}],
        "activities": [{"informationId": 8, "informationTitle": "活动", "informationDetailUrl": "https://x.test/"}]})");
    centre.ShowNotice();
    // Activating a tab opens its first entry, which also marks that entry read.
    centre.Find("option_notice")->Activate();
    EXPECT_EQ(Shown("title_label"), "公告");
    centre.Find("option_activity")->Activate();
    // The button to the activity's page shows, and the one to a device does not, as an activity
    // has no device.
    EXPECT_TRUE(Detail("skip_buy_btn")->IsShown());
    EXPECT_FALSE(Detail("check_pad_btn")->IsShown());
    EXPECT_EQ(centre.GetUnreadCount(), 0);

    // The mark is sent in the background, so the test waits for it to arrive before it looks at
    // its parameters.
    EXPECT_FALSE(m_sim.WaitForRequest("/setUpInformationPC.html").isNull());
    EXPECT_EQ(m_sim.Requests("/setUpInformationPC.html").at(0)["informationId"], "8");
    EXPECT_THAT(ReadMarks(), ElementsAre("3:57"));

    // The service now has them read.
    centre.Hide();
    centre.Page(NoticeKind::Notices).Refresh();
    centre.Page(NoticeKind::Activities).Refresh();
    // Loading gave 2 badge reports and reading the two entries gave 2 more. The reload of the
    // activities makes it 5, and that of the notices raises continued to 2.
    EXPECT_TRUE(test::WaitFor([this] { return m_observer.badges == 5 && m_observer.continued == 2; }));
    EXPECT_FALSE(centre.Find("label_remind_activity")->IsVisible());
    EXPECT_FALSE(centre.Find("label_remind_notice")->IsVisible());
}

TEST_F(Notices, ADeviceMessageOffersItsDevice) {
    // The code "NOPE" belongs to no device, so the button is offered but leads to a box that says
    // the device was not found.
    CNoticeUI& centre = Open(R"({"messages": [{"id": 5, "title": "设备", "notifyType": 20, "padCode": "NOPE"}]})");
    centre.ShowNotice();
    EXPECT_TRUE(Detail("check_pad_btn")->IsShown());
    EXPECT_FALSE(Detail("skip_buy_btn")->IsShown());
    // The user must be ready before the button is activated at the end, to answer the box that
    // this opens.
    const test::User user([](const driver::Driver& ui) {
        const driver::Driver box = ui.InWindow(ui.Wait("text=没有找到该设备").window);
        box.Click("yes_button");
        box.WaitNoWindow();
    });
    Detail("check_pad_btn")->Activate();
}

TEST_F(Notices, AFailedListChangesNothingButLetsThePopupsGoOnAndCanBeRetried) {
    // Fails just the next request for the notices, so the other two lists load and the later retry
    // succeeds.
    m_sim.FailNext("/tsr/resource/post/findUserNoticePage", 1100002, "服务繁忙");
    m_sim.SetKnobs(R"({"notices": {"notices": [{"noticeId": 1, "noticeTitle": "公告"}]}})");
    m_centre.emplace(m_main.GetHWND(), m_observer);
    m_centre->StartAccount();
    ASSERT_TRUE(test::WaitFor([this] { return m_observer.badges == 2; }));
    Drain();
    // The first failure lets the pop-ups after the login go on, which wait for it.
    EXPECT_EQ(m_observer.continued, 1);
    NoticeItemView& notices = m_centre->Page(NoticeKind::Notices);
    EXPECT_EQ(List(NoticeKind::Notices).GetCount(), 0);
    // A list that failed offers a retry, while one that loaded without entries says that it is
    // empty; the two must not look alike.
    EXPECT_TRUE(notices.Find("list_failed")->IsVisible());
    EXPECT_TRUE(m_centre->Page(NoticeKind::Messages).Find("list_empty")->IsVisible());

    m_centre->ShowNotice();
    m_centre->Find("option_notice")->Activate();
    notices.Find("btn_retry")->Activate();
    // The retry reports through ContinueAfterAdvert as the failure did, so the second report tells
    // that the new list is in.
    ASSERT_TRUE(test::WaitFor([this] { return m_observer.continued == 2; }));
    EXPECT_EQ(List(NoticeKind::Notices).GetCount(), 1);
    EXPECT_TRUE(List(NoticeKind::Notices).IsVisible());
    EXPECT_FALSE(notices.Find("list_failed")->IsVisible());
}

TEST_F(Notices, TheServiceSaysHowOftenTheMessagesReload) {
    using std::chrono::seconds;
    CNoticeUI& centre = Open("{}");
    // "600" is taken as it is and "5" is raised to the least interval of 60 seconds. "0" and a
    // word that is no number give the usual 3600.
    const std::pair<const char*, seconds> cases[] = {
        {"600", seconds(600)}, {"5", seconds(60)}, {"0", seconds(3600)}, {"soon", seconds(3600)}};
    // Each begins afresh.
    for (const auto& [value, interval] : cases) {
        // Leaving the account drops the interval of the case before, which a meaningless value
        // would otherwise keep.
        centre.LeaveAccount();
        m_sim.SetConfig(base::Format(R"({"config_get_message_list_interval_times": "%s"})", value));
        centre.StartAccount();
        // The new interval is known once the answers to StartAccount have been handled, so it is
        // read after that.
        DrainLists();
        EXPECT_EQ(centre.MessageInterval(), interval) << value;
    }
    // A value that means nothing keeps the one before.
    m_sim.SetConfig(R"({"config_get_message_list_interval_times": "600"})");
    centre.StartAccount();
    DrainLists();
    // This time the account is not left in between, so the 600 seconds are still there for "-1" to
    // leave alone.
    m_sim.SetConfig(R"({"config_get_message_list_interval_times": "-1"})");
    centre.StartAccount();
    DrainLists();
    EXPECT_EQ(centre.MessageInterval(), seconds(600));
}

TEST_F(Notices, LeavingTheAccountForgetsEveryEntry) {
    CNoticeUI& centre = Open(R"({"messages": [{"id": 1, "title": "旧账号的消息"}],
                                 "notices": [{"noticeId": 2, "noticeTitle": "公告", "popStatus": "1"}]})");
    // Shows that there is a notice to pop up beforehand, so that the empty result at the end
    // proves something.
    EXPECT_THAT(centre.CollectPopupNotices(), Not(IsEmpty()));
    centre.ShowNotice();
    centre.LeaveAccount();
    // Leaving hides the centre and gives the main window back, as Hide would.
    EXPECT_FALSE(IsWindowVisible(centre.GetHWND()));
    EXPECT_TRUE(IsWindowEnabled(m_main.GetHWND()));
    // Another window's disabling is left as it is.
    EnableWindow(m_main.GetHWND(), FALSE);
    // The centre is already hidden and holds nothing, so leaving again must not enable a window
    // that someone else has disabled.
    centre.LeaveAccount();
    EXPECT_FALSE(IsWindowEnabled(m_main.GetHWND()));
    EXPECT_EQ(centre.GetUnreadCount(), 0);
    EXPECT_EQ(List(NoticeKind::Messages).GetCount(), 0);
    // The detail page is cleared as well as the lists, so no text of the old account stays behind.
    EXPECT_EQ(Shown("title_label"), "");
    EXPECT_THAT(centre.CollectPopupNotices(), IsEmpty());
}

TEST_F(Notices, ThePopupPagesThroughAndMarksWhatItShowed) {
    const test::User user([](const driver::Driver& ui) {
        const driver::Driver popup = ui.InWindow("PopupDialogUI");
        // The button says "next" as long as another notice follows, and "done" on the last one.
        popup.WaitText("next_btn", "下一条");
        popup.WaitText("label_title", "一二三四五六七八九\n十");
        popup.SaveShot("notice-popup");
        popup.Click("next_btn");
        popup.WaitText("next_btn", "完成");
        // The second notice has no title, so the popup shows a general one in its place.
        popup.WaitText("label_title", "系统公告");
        popup.Wait("last_btn");
        popup.Click("next_btn");
        popup.WaitNoWindow();
    });
    // Returns once the user has closed the popup, with true because there was something to show.
    EXPECT_TRUE(notices::ShowNoticePopup(
        m_main.GetHWND(), {{.noticeId = 7,
                            .userNoticeId = 70,
                            .noticeTitle = "一二三四五六七八九十",
                            .noticeContent = "维护期间无法连接云手机，详情见 https://example.test/notice 。"},
                           {.noticeId = 8, .userNoticeId = -1, .noticeContent = "见 https://x.test/a"}}));
    Drain();
    // The local record of read notices goes by noticeId, even when the service is told the
    // userNoticeId.
    EXPECT_TRUE(IsMessageRead(7));
    EXPECT_TRUE(IsMessageRead(8));
    // The first notice has a userNoticeId and goes out as "1:70". The second has -1, so its
    // noticeId is sent under type 3 instead.
    EXPECT_THAT(ReadMarks(), ElementsAre("1:70", "3:8"));
    EXPECT_TRUE(IsWindowEnabled(m_main.GetHWND()));
    // Without notices no window opens and the result is false, so the call returns although no
    // user is there to close anything.
    EXPECT_FALSE(notices::ShowNoticePopup(m_main.GetHWND(), {}));
}

TEST_F(Notices, ClosingThePopupMarksTheRestRead) {
    const test::User user([](const driver::Driver& ui) {
        const driver::Driver popup = ui.InWindow("PopupDialogUI");
        popup.Click("btn_close");
        popup.WaitNoWindow();
    });
    // The user closes the popup on its first page, so the second notice is marked read without
    // having been shown.
    notices::ShowNoticePopup(m_main.GetHWND(),
                             {{.noticeId = 7, .userNoticeId = 70}, {.noticeId = 8, .userNoticeId = 80}});
    Drain();
    EXPECT_TRUE(IsMessageRead(8));
    EXPECT_THAT(ReadMarks(), ElementsAre("1:70", "1:80"));
}

TEST_F(Notices, ThePopupGivesTheMainWindowBackOnlyWhenNothingElseHoldsIt) {
    const HWND main = m_main.GetHWND();
    const test::User user([main](const driver::Driver& ui) {
        // Alone, over another box, and over the notice centre.
        for (int shown = 0; shown < 3; ++shown) {
            // Holds on to the window itself rather than its class name, so that waiting for it to
            // go cannot be confused by the next popup of the same class.
            const driver::Driver popup = ui.InWindow(ui.InWindow("PopupDialogUI").Wait("btn_close").window);
            EXPECT_FALSE(IsWindowEnabled(main));
            popup.Click("btn_close");
            popup.WaitNoWindow();
        }
    });
    notices::ShowNoticePopup(main, {{.noticeId = 7, .userNoticeId = 70}});
    EXPECT_TRUE(IsWindowEnabled(main));

    test::Plain<XBaseUI> box(main, "", "Box");
    // Stays empty if the posted task never runs, which the comparison with false below would also
    // report.
    std::optional<bool> enabledUnderTheBox;
    // Posted before DoModal, so it runs inside the modal loop of the box, when the box is visible
    // and has disabled the main window.
    CMessageWindow::instance().PostTask(base::LifetimeToken::Forever(), [&] {
        EXPECT_TRUE(IsWindowVisible(box.GetHWND()));
        notices::ShowNoticePopup(main, {{.noticeId = 8, .userNoticeId = 80}});
        // Taken after the popup has closed but before the box does: the popup found the main
        // window disabled and must leave it so.
        enabledUnderTheBox = IsWindowEnabled(main);
        box.Close();
    });
    box.DoModal();
    EXPECT_EQ(enabledUnderTheBox, false);
    EXPECT_TRUE(IsWindowEnabled(main));

    Open("{}").ShowNotice();
    notices::ShowNoticePopup(main, {{.noticeId = 9, .userNoticeId = 90}});
    // The notice centre still shows and holds the main window, so closing the popup changes
    // nothing until Hide.
    EXPECT_FALSE(IsWindowEnabled(main));
    m_centre->Hide();
    EXPECT_TRUE(IsWindowEnabled(main));
}

TEST_F(Notices, AnActivityTellsOnlyTheServicesOwnPagesWhoTheUserIs) {
    const std::string own = util::Interface::GetBaseUrl(ServiceBase::Api) + "/activity?id=1";
    const std::string link = InfoCenterLink(own);
    // The address already has a query, so the user data is joined with an ampersand. It forms one
    // encoded parameter, in which %3D is an equals sign.
    EXPECT_THAT(link, HasSubstr("/activity?id=1&msg=userId%3D"));
    EXPECT_THAT(link, Not(HasSubstr("sessionId")));
    EXPECT_THAT(link, Not(HasSubstr("accessToken")));
    EXPECT_THAT(link, HasSubstr("poc%3DInfoCenter"));
    // A page on another host gets its address back unchanged, with nothing about the user.
    EXPECT_EQ(InfoCenterLink("https://elsewhere.test/a"), "https://elsewhere.test/a");
}

TEST_F(Notices, TheAdvertShowsItsPictureAtTheLayoutsHeight) {
    AdInfo advert{.buyBtnStatus = 1, .picturePath = ui::CPaintManagerUI::ResolvePath("Brand/banner.png")};
    PopAdUI window(m_main.GetHWND(), advert, false, {});
    ASSERT_TRUE(window.CreateWnd());
    // The banner is 480 by 228.
    EXPECT_EQ(window.PictureSize().cx, 480 * 264 / 228);
    EXPECT_EQ(window.Find("btn_ad")->GetFixedWidth(), window.PictureSize().cx);
    // The row with the buy button appears because buyBtnStatus is 1; the second window below
    // leaves it unset and has no such row.
    EXPECT_TRUE(window.Find("skip_layout")->IsVisible());
    EXPECT_FALSE(window.Find("btn_skip")->IsEnabled());

    // A picture that cannot be loaded does not stop the window from being created; its picture
    // button just has no width.
    PopAdUI without(m_main.GetHWND(), AdInfo{.picturePath = "missing.png"}, true, {});
    ASSERT_TRUE(without.CreateWnd());
    EXPECT_EQ(without.Find("btn_ad")->GetFixedWidth(), 0);
    EXPECT_FALSE(without.Find("skip_layout")->IsVisible());
}

TEST_F(Notices, TheAdvertEndsByItsButtonsOnly) {
    const test::User user([](const driver::Driver& ui) {
        const driver::Driver advert = ui.InWindow("PopAdUI");
        advert.Wait("btn_skip_buy");
        // The advert must survive this key: if it closed, the click on btn_close below would find
        // no window.
        advert.Press("alt+f4");
        advert.SaveShot("home-advert");
        advert.Click("btn_close");
        advert.WaitNoWindow();
    });
    PopAdUI window(m_main.GetHWND(),
                   {.webLink = "https://x.test/",
                    .buyBtnStatus = 1,
                    .picturePath = ui::CPaintManagerUI::ResolvePath("Brand/banner.png")},
                   true, {});
    // The close button ends the window with 1, whereas the buy button ends it with 0, so a caller
    // can tell them apart.
    EXPECT_EQ(window.DoModal(), 1u);
}

TEST_F(Notices, TheAdvertsBuyButtonOpensThePurchasePageAndCloses) {
    const test::User user([](const driver::Driver& ui) {
        const driver::Driver advert = ui.InWindow("PopAdUI");
        advert.Click("btn_skip_buy");
        advert.WaitNoWindow();
    });
    std::vector<std::string> opened;
    // The callback stands for opening the purchase page and notes the parameter that it is given,
    // here "homepop".
    PopAdUI window(m_main.GetHWND(),
                   {.buyBtnStatus = 1, .picturePath = ui::CPaintManagerUI::ResolvePath("Brand/banner.png")}, false,
                   [&opened](const std::string& param) { opened.push_back(param); });
    EXPECT_EQ(window.DoModal(), 0u);
    EXPECT_THAT(opened, ElementsAre("homepop"));
}

TEST_F(Notices, ThePayGuideShowsOnceForEachUser) {
    // The guide is due only if some goods can be paid in parts, so the test puts such an item into
    // the shared data first.
    CDataManager::instance().Data()->goods = {{1, {{.combinedPayments = {"wallet"}}}}};
    const auto seen = std::make_shared<bool>(false);
    {
        // The user lives in a scope of its own, so that nobody is there to click the guide away if
        // it came up a second time.
        const test::User user([](const driver::Driver& ui) {
            const driver::Driver guide = ui.InWindow("CVerInfoUI");
            guide.Wait("lab_hand");
            guide.SaveShot("pay-guide");
            guide.Click("lab_hand");
            guide.WaitNoWindow();
        });
        CVerInfoUI::PopVerInfoUI(m_main.GetHWND(), GuideType::PayGuide, {});
    }
    // This entry in the user's own settings records that the guide has been shown, and it is what
    // keeps the second call below from showing it.
    EXPECT_EQ(base::IniFile(util::Path::GetUserSystemIniPath()).GetText("PopVerInfo", "V249"), "1");

    // Runs inside a modal loop, if there is one.
    CMessageWindow::instance().PostTask(base::LifetimeToken::Forever(), [seen] {
        if (const HWND guide = FindWindowW(L"CVerInfoUI", nullptr)) {
            *seen = true;
            // Closes a guide that should not be there, so that the test fails at the last check
            // instead of waiting in the modal loop for ever.
            PostMessageW(guide, WM_CLOSE, 0, 0);
        }
    });
    CVerInfoUI::PopVerInfoUI(m_main.GetHWND(), GuideType::PayGuide, "2026-1-1 1:1:1.1");
    // If no modal loop ran, the posted task is still waiting; it has to run here, before seen is
    // checked.
    test::PumpMessages();
    EXPECT_FALSE(*seen);
}

} // namespace
