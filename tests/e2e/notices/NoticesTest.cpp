/*
 * Gives the simulator one message, one notice and one activity, then follows the badge on the main
 * window as the notice centre is opened. Opening it shows the message at once, which removes the
 * badge and reports the message's id. The window is then closed by three different ways in turn,
 * reopened between them.
 */
#include "e2e/ClientTest.h"

namespace {

class NoticeCentre : public test::ClientTest {};

TEST_F(NoticeCentre, TheBadgeFollowsWhatTheUserHasRead) {
    simulator.SetKnobs(R"({"notices": {
        "messages": [{"id": 1, "title": "云手机即将到期", "content": "您收到新的3条续费提醒，请及时续费。",
                      "createTime": 1767225600000}],
        "notices": [{"noticeId": 2, "userNoticeId": 20, "noticeTitle": "系统维护公告", "userNoticeStatus": 1,
                     "noticeContent": "详情见 https://example.test/notice"}],
        "activities": [{"informationId": 3, "informationTitle": "新年活动", "isRead": 1,
                        "informationContent": "参与活动领取时长", "informationDate": "2026-12-20"}]}})");
    LogInAsDemo();
    ui.Wait("lab_msg_tip");
    WaitForTheUsersName();

    ui.Click("btn_msg");
    const driver::Driver centre = ui.InWindow("NoticeUI");
    centre.WaitText("title_label", "云手机即将到期");
    // The createTime of 1767225600000 ms is midnight UTC on 1 January 2026, shown here as UTC+8.
    centre.Wait("text=2026-01-01 08:00:00");
    ui.WaitGone("lab_msg_tip");
    centre.SaveShot("notice-centre");
    EXPECT_EQ(simulator.WaitForRequest("/updateNoticeMsg")["mgsIds"], "1");

    centre.Click("option_activity");
    centre.WaitText("title_label", "新年活动");
    // The window only ever hides, and gives the main window back.
    centre.Press("alt+f4");
    centre.WaitNoWindow();
    ui.Click("btn_msg");
    ui.InWindow("NoticeUI").Press("escape");
    ui.InWindow("NoticeUI").WaitNoWindow();
    ui.Click("btn_msg");
    ui.InWindow("NoticeUI").Click("btn_close");
    ui.InWindow("NoticeUI").WaitNoWindow();
    ui.Wait("tab_main");
}

} // namespace
