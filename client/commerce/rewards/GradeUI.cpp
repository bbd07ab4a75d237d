/*
 * Shows the user's level, the week of sign-ins and the score records, and carries a sign-in
 * through its requests. The sign-in is a chain of steps: Go sends what a step asks for, the reply
 * is handed to m_chain, and the step that comes back is usually run by Go again. FillHeader
 * redraws from the data store and asks for the records, both at the opening and after a sign-in.
 * The records and the level reminder are also requested outside the chain, so their replies check
 * m_chain.Current() before they move it.
 */
#include "commerce/rewards/GradeUI.h"

#include "base/Time.h"
#include "commerce/rewards/GradeMaths.h"
#include "service/DataManager.h"
#include "service/api/Member.h"
#include "shell/MsgBoxes.h"
#include "shell/Tips.h"
#include "telemetry/Report.h"

namespace {

constexpr UINT kAwardTimer = 21077;
constexpr UINT kAwardShowMs = 2000;
constexpr int kTipSeconds = 2;
constexpr int kBoxWidth = 300;
constexpr int kBoxHeight = 180;
constexpr int kListPage = 0;
constexpr int kEmptyPage = 1;
constexpr int kFailedPage = 2;
// The success panel's title and subtitle stay; the awards follow them.
constexpr int kSuccessFixedChildren = 2;

// One look of the sign-in button; the rows below must keep the order of SignOffer, since
// FillSignButton uses its value as the index.
struct SignLook {
    const char* text;
    const char* image;
    ui::Color colour;
};

// By grade::SignOffer.
constexpr SignLook kSignLooks[] = {
    {"签到领积分", "Grade/ico_sign_disabled2.png", 0xFFFFFFFF},
    {"今日已签到", "Grade/ico_sign_disable_2.png", 0xFFFFFFFF},
    {"签到领积分", "Grade/ico_sign_bk_2.png", 0xFF854D00},
};

// Returns the new label so that the caller can style it; the two panels that use this give it
// different colours.
ui::CControlUI* AddLabel(ui::CContainerUI& panel, const std::string& text) {
    auto* label = panel.Emplace<ui::CLabelUI>();
    label->SetText(text);
    return label;
}

} // namespace

GradeUI::GradeUI(HWND owner, bool signNow) : XBaseUI(owner, "Grade/GradeUI.xml", "GradeUI"), m_signNow(signNow) {
    SetWindowTitle("我的等级");
}

// Handlers come first, then the header from the data already in the store. The reminder is
// requested even without a sign-in, because its reply ends the timing of the opening.
void GradeUI::InitWnd() {
    Find("btn_sign")->OnClick([this] { OnSignClick(); });
    Find("btn_receive")->OnClick([this] { Find("vlay_signed_upgrade")->SetVisible(false); });
    Find("btn_score_retry")->OnClick([this] { RequestScoreRecords(); });
    // The hint is optional in the layout: without btn_intro no handler looks for its container.
    if (ui::CControlUI* intro = TryFind("btn_intro")) {
        intro->On(ui::NotifyType::MouseEnter, [this] { Find("intro_container")->SetVisible(true); });
        intro->On(ui::NotifyType::MouseLeave, [this] { Find("intro_container")->SetVisible(false); });
    }
    FillHeader();
    if (m_signNow)
        SignIn();
    RequestGradeRemind();
}

void GradeUI::FillHeader() {
    // Hidden first, since the marker may have stood in the other panel before, or there may be no
    // next milestone now. ShowRewardMarker makes the right one visible again.
    for (const char* name : {"intro_container", "vlay_seven_reward", "vlay_seven_reward2"}) {
        if (ui::CControlUI* control = TryFind(name))
            control->SetVisible(false);
    }
    CDataManager& store = CDataManager::instance();
    // Copies of the stored values, so the whole header is drawn from one state.
    const UserAssets assets = store.Data()->assets;
    const SigninInfo signin = store.Data()->signin;
    const std::string level = "LV" + std::to_string(assets.scoreGrade);
    FillSignButton();
    SetLabel("lab_month", std::to_string(grade::MonthShown(signin, store.GetServerTimeMs())));
    SetLabel("lab_grade", level);
    SetLabel("lab_current_grade", level);
    SetLabel("lab_reward", assets.nextFirstRbc + "红豆");
    SetLabel("lab_next_grade", "LV" + std::to_string(assets.scoreGrade + 1));
    // A score already past the next level's threshold shows 0 to go, not a negative number.
    SetLabel("lab_diff_score", std::to_string(std::max(assets.nextScoreAmount - assets.scoreAmount, 0)));
    SetLabel("lab_current_score", std::to_string(assets.scoreAmount));
    if (auto* progress = TryFind<ui::CProgressUI>("progress"))
        progress->SetValue(grade::LevelProgress(assets));
    // Must run before ShowRewardMarker, which compares the milestone's day with the range of days
    // set here.
    FillWeek(signin.signinTask.finishCount);
    ui::CControlUI* remark = Find("lab_remark");
    // Cleared first, so that the old remark does not stay when no milestone lies ahead.
    remark->SetText({});
    if (std::optional<SigninMilestone> next =
            grade::NextMilestone(signin.signinSubTaskList, signin.signinTask.finishCount)) {
        // The escape has to come before MarkRemark: the service's text must not act as markup,
        // while the colour tags added afterwards must.
        next->remark = ui::EscapeMarkup(next->remark);
        remark->SetText(grade::MarkRemark(*next));
        ShowRewardMarker(next->conditionValueStart, next->rbcAward, next->scoreAward);
    }
    // Each redraw ends with a new request for the records. After a sign-in this is also the
    // request that the chain waits for.
    RequestScoreRecords();
}

// A label that the layout lacks is skipped.
void GradeUI::SetLabel(const char* name, const std::string& text) {
    if (ui::CControlUI* label = TryFind(name))
        label->SetText(text);
}

void GradeUI::FillSignButton() {
    CDataManager& store = CDataManager::instance();
    const SigninInfo signin = store.Data()->signin;
    const SignLook& look = kSignLooks[static_cast<size_t>(grade::OfferOf(signin, store.IsSignedInToday()))];
    ui::CControlUI* button = Find("btn_sign");
    button->SetText(look.text);
    button->SetBkImage(look.image);
    button->SetTextColor(look.colour);
}

// With 9 days signed the strip shows days 8 to 14, of which 8 and 9 are done. The range is kept in
// members for ShowRewardMarker.
void GradeUI::FillWeek(int signedDays) {
    SetLabel("lab_finish_sign_day", std::to_string(signedDays));
    const grade::Week week = grade::WeekOf(signedDays);
    m_firstShownDay = week.first;
    m_lastShownDay = week.last;
    auto* strip = Find<ui::CContainerUI>("hlay_signed_style");
    strip->RemoveAll();
    for (int i = 1; i <= grade::kDaysShown; ++i) {
        const int day = week.first + i - 1;
        const bool last = i == grade::kDaysShown;
        const bool done = day <= signedDays;
        ui::CControlUI* item = strip->AddLayout("Grade/SignedItem.xml");
        // The seventh cell is narrower than the others.
        item->SetFixedWidth(last ? 52 : 63);
        item->Find("lab_day")->SetText("第" + std::to_string(day) + "天");
        item->Find("lab_bk")->SetBkImage(done   ? "Grade/ico_signed.png"
                                         : last ? "Grade/ico_level_2.png"
                                                : "Grade/ico_level_1.png");
        ui::CControlUI* link = item->Find("lab_link_bk");
        link->SetBkColor(done ? 0xFFDCDCDC : last ? 0xFFF5F6FA : 0xFFEBB237);
        // Only the last cell loses its link, and only once its day is signed.
        link->SetVisible(!(done && last));
    }
}

// Two rewards use a taller panel of their own, so the marker's height decides which control is
// filled.
void GradeUI::ShowRewardMarker(int day, int rbcAward, int scoreAward) {
    const grade::Marker marker = grade::PlaceMarker(day, rbcAward, scoreAward);
    auto* panel = TryFind<ui::CContainerUI>(marker.tall ? "vlay_seven_reward2" : "vlay_seven_reward");
    if (!panel)
        return;
    panel->SetFixedPos({marker.left, marker.top, marker.right, marker.bottom});
    const int height = marker.bottom - marker.top;
    // The arrow takes the lowest 6 pixels: at height 44 its rectangle is 19,38,31,44, at height 24
    // it is 19,18,31,24.
    panel->SetAttribute("bkimage", "file='Grade/arrow.png' dest='19," + std::to_string(height - 6) + ",31," +
                                       std::to_string(height) + "'");
    // The arrow of the layout stays.
    while (panel->GetCount() > 1)
        panel->RemoveAt(1);
    for (const std::string& text : marker.labels) {
        ui::CControlUI* label = AddLabel(*panel, text);
        for (const auto& [name, value] : {std::pair{"height", "18"},
                                          {"textcolor", "#FFFFFFFF"},
                                          {"font", "small"},
                                          {"align", "center"},
                                          {"bkcolor", "#FFFF616A"}})
            label->SetAttribute(name, value);
    }
    // A milestone outside the week on show has no column to point at. With days 1 to 7 shown, a
    // marker for day 14 stays hidden, though its remark is still displayed.
    panel->SetVisible(!marker.labels.empty() && day >= m_firstShownDay && day <= m_lastShownDay);
}

// Shared by the header, the retry button and the chain; the reply handler sorts out which of them
// it serves.
void GradeUI::RequestScoreRecords() {
    ShowWaiting(true);
    api::RequestUserScoreInfo().Send(m_requests, [this](const Reply<std::vector<UserScoreInfo>>& reply) {
        ShowWaiting(false);
        if (reply.Ok())
            FillScoreList(reply.value);
        else
            ShowScoreFailure();
        // The error box handles messages while it is open and the window may be closed under it,
        // so the token is checked before m_chain is read.
        const base::LifetimeToken open = Token();
        if (!reply.Ok() && !reply.IsForPage())
            ShowError(reply.message);
        // Records asked for outside the chain must not move it. A failure is handed on as well, so
        // the chain decides how to go on without the records.
        if (open.Alive() && m_chain.Current() == SigninStep::ScoreRecords)
            Go(m_chain.OnReply(SigninStep::ScoreRecords, reply.Ok()));
    });
}

void GradeUI::FillScoreList(const std::vector<UserScoreInfo>& records) {
    auto* list = Find<ui::CContainerUI>("list_score");
    list->RemoveAll();
    // Chosen for each answer, so an empty list gets its own page instead of blank rows.
    Find<ui::CTabLayoutUI>("tab_record")->SelectItem(records.empty() ? kEmptyPage : kListPage);
    for (const UserScoreInfo& record : records) {
        ui::CControlUI* row = list->AddLayout("Grade/ScoreRecordItem.xml");
        row->Find("lab_grw_record")->SetText(record.taskName);
        row->Find("lab_reward_text")->SetText("+" + std::to_string(record.score) + "积分");
        row->Find("lab_time")->SetText(util::time::FormatTime(record.createTime, "%Y-%m-%d %H:%M:%S"));
    }
}

// Records shown before stay; without any the list says that they could not be fetched, and offers to ask again.
void GradeUI::ShowScoreFailure() {
    // The rows in the list tell whether an earlier request succeeded with records.
    if (Find<ui::CContainerUI>("list_score")->GetCount() == 0)
        Find<ui::CTabLayoutUI>("tab_record")->SelectItem(kFailedPage);
}

// The offer is worked out again from the store, as the button may have been drawn before the state
// changed. The two cases that cannot sign in share one event name and answer with a tip.
void GradeUI::OnSignClick() {
    CDataManager& store = CDataManager::instance();
    const SigninInfo signin = store.Data()->signin;
    switch (grade::OfferOf(signin, store.IsSignedInToday())) {
    case grade::SignOffer::NoTask:
        util::Report::instance().ReportStatInfo("mylvpage_signedbtn_click");
        return ShowTip(GetHWND(), "暂无签到任务，请明天再来吧", kTipSeconds);
    case grade::SignOffer::SignedToday:
        util::Report::instance().ReportStatInfo("mylvpage_signedbtn_click");
        return ShowTip(GetHWND(), "已签到，请明天再来吧", kTipSeconds);
    case grade::SignOffer::SignIn:
        util::Report::instance().ReportStatInfo("mylvpage_signingbtn_click");
        return SignIn();
    }
}

void GradeUI::SignIn() {
    Go(m_chain.Start());
}

// Sends what the step asks for; each reply hands the chain its outcome.
void GradeUI::Go(SigninStep step) {
    switch (step) {
    case SigninStep::None:
        return;
    case SigninStep::SystemTime:
        // Set once for the chain: the following steps do not show it again, and the reply with the
        // records or ShowError takes it off.
        ShowWaiting(true);
        return api::RequestSystemTime().Send(m_requests, [this](const Reply<>& reply) {
            // The time is read from the reply's raw text, so a reply that is Ok may still hold
            // none. That ends the chain too, with a text of its own because the service gave no
            // error.
            const std::optional<std::string> time = reply.Ok() ? api::ServerTimeOf(reply.replyText) : std::nullopt;
            if (!time) {
                m_chain.Stop();
                return ShowError(reply.Ok() ? std::string("签到失败，请稍后再试") : reply.message);
            }
            // Kept in a member, as the next step sends it along with the task code.
            m_serverTime = *time;
            Go(m_chain.OnReply(SigninStep::SystemTime, true));
        });
    case SigninStep::FinishTask: {
        const std::string taskCode = CDataManager::instance().Data()->signin.signinTask.taskCode;
        return api::RequestFinishTaskAward(m_serverTime, taskCode)
            .Send(m_requests, [this](const Reply<FinishTaskAwardInfo>& reply) {
                // The award is stored now but shown several steps later, once the header and the
                // records are up to date.
                if (reply.Ok())
                    m_award = reply.value;
                else
                    ShowError(reply.message);
                Go(m_chain.OnReply(SigninStep::FinishTask, reply.Ok()));
            });
    }
    case SigninStep::Assets:
        // Only the outcome is used here; FillHeader later takes the assets from the store.
        return api::RequestFindUserAssets().Send(m_requests, [this](const Reply<UserAssets>& reply) {
            Go(m_chain.OnReply(SigninStep::Assets, reply.Ok()));
        });
    case SigninStep::SigninTask:
        return api::RequestFindSigninTask().Send(m_requests, [this](const Reply<SigninInfo>& reply) {
            // The returned step is deliberately not run: Go would send the records request a
            // second time, next to the one from FillHeader. The outcome is recorded first, so that
            // the reply finds the chain at ScoreRecords.
            m_chain.OnReply(SigninStep::SigninTask, reply.Ok());
            // The header asks for the score records, which the chain waits for.
            FillHeader();
        });
    case SigninStep::ScoreRecords:
        return RequestScoreRecords();
    case SigninStep::ShowAward:
        // An award without a positive task id has nothing to show, so the chain ends here and no
        // timer is set.
        if (m_award.taskId <= 0)
            return m_chain.Stop();
        ShowSignSuccess(m_award);
        // The chain pauses while the panel is visible; HandleMessage resumes it when the timer
        // fires.
        SetTimer(GetHWND(), kAwardTimer, kAwardShowMs, nullptr);
        return;
    case SigninStep::GradeRemind:
        return RequestGradeRemind();
    }
}

// Can run more than once in a window's life, so the labels of an earlier award are removed before
// new ones follow the two fixed children.
void GradeUI::ShowSignSuccess(const FinishTaskAwardInfo& award) {
    auto* panel = TryFind<ui::CContainerUI>("vlay_signed_succ");
    if (!panel)
        return;
    while (panel->GetCount() > kSuccessFixedChildren)
        panel->RemoveAt(kSuccessFixedChildren);
    for (const std::string& text : grade::AwardLabels(award.scoreAward, award.rbcAward, award.timesAward)) {
        ui::CControlUI* label = AddLabel(*panel, text);
        label->SetTextColor(0xFFFFC00B);
        label->SetAttribute("font", "small");
        label->SetAttribute("align", "center");
        label->SetFixedHeight(20);
    }
    // Measured after the labels are added, because the count includes them: three awards make 5
    // children and a height of 5 * 20 + 76 = 176.
    panel->SetFixedHeight(grade::SuccessPanelHeight(panel->GetCount()));
    panel->SetVisible(true);
    Json::Value parameters(Json::objectValue);
    parameters["score"] = award.scoreAward;
    parameters["redbeans"] = award.rbcAward;
    util::Report::instance().ReportStatInfo("signsuccessdialog_show", base::WriteJson(parameters));
}

// Runs at the opening and as a step of the chain. The chain is told only when it stands at this
// step, and the step it returns is not run; either way the reply may announce a new level.
void GradeUI::RequestGradeRemind() {
    api::RequestCheckGradeRemind().Send(m_requests, [this](const Reply<GradeRemind>& reply) {
        if (m_chain.Current() == SigninStep::GradeRemind)
            m_chain.OnReply(SigninStep::GradeRemind, reply.Ok());
        ShowGradeUpgrade(reply);
    });
}

void GradeUI::ShowGradeUpgrade(const Reply<GradeRemind>& reply) {
    // Set by whichever reply comes first, so a later reminder does not time the opening again.
    const bool first = !std::exchange(m_shownMarked, true);
    // A failed or empty answer ends the opening as failed and announces nothing.
    if (!reply.Ok() || reply.replyText.empty()) {
        if (first)
            MarkTaskEndTime(false, reply.message);
        return;
    }
    if (first)
        MarkTaskEndTime(true);
    // No grade in the answer means that there is no new level to announce, which still counts as a
    // successful opening.
    if (!reply->grade)
        return;
    Find("vlay_signed_upgrade")->SetVisible(true);
    Find("lab_up_grade")->SetText(std::to_string(*reply->grade));
    Find("lab_upgrade_rbc")->SetText("+" + std::to_string(reply->awardRbc) + "红豆");
    Json::Value parameters(Json::objectValue);
    parameters["lv"] = *reply->grade;
    parameters["redbeans"] = reply->awardRbc;
    util::Report::instance().ReportStatInfo("lvupgradedialog_show", base::WriteJson(parameters));
}

// The waiting sign goes first, so that it does not stay on while the box waits for the user. An
// empty message gets a general text.
void GradeUI::ShowError(const std::string& message) {
    ShowWaiting(false);
    ShowMsgBox(GetHWND(),
               {.text = message.empty() ? "获取数据失败!" : message, .width = kBoxWidth, .height = kBoxHeight});
}

LRESULT GradeUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == kAwardTimer) {
        // A window timer repeats until it is killed, and the award must end once: a second tick
        // would move the chain again.
        KillTimer(GetHWND(), kAwardTimer);
        Find("vlay_signed_succ")->SetVisible(false);
        Go(m_chain.OnAwardShown());
        return 0;
    }
    return XBaseUI::HandleMessage(message, wParam, lParam);
}
