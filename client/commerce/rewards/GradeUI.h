// The member level ("我的等级"): the level and the way to the next one, this month's sign-in days as a strip of seven
// with the next reward milestone, the score records, and the daily sign-in with its success and level-up panels.
// The sign-in runs as a SigninChain; the numbers come from grade::. Modal. UI thread.
#pragma once

#include "commerce/rewards/SigninChain.h"
#include "service/api/Rewards.h"
#include "shell/WindowBaseUI.h"

class GradeUI final : public XBaseUI {
public:
    // `signNow`: signs in as the window opens.
    GradeUI(HWND owner, bool signNow);

    void SignIn();

private:
    void InitWnd() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::string GetWindowShowEventName() const override { return "menu_lv_init"; }

    void FillHeader();
    void FillSignButton();
    void FillWeek(int signedDays);
    void ShowRewardMarker(int day, int rbcAward, int scoreAward);
    void RequestScoreRecords();
    void FillScoreList(const std::vector<UserScoreInfo>& records);
    void ShowScoreFailure();
    void Go(SigninStep step);
    void ShowSignSuccess(const FinishTaskAwardInfo& award);
    void RequestGradeRemind();
    void ShowGradeUpgrade(const Reply<GradeRemind>& reply);
    void ShowError(const std::string& message);
    void OnSignClick();
    // Labels that a layout may lack are skipped.
    void SetLabel(const char* name, const std::string& text);

    const bool m_signNow;
    SigninChain m_chain;
    FinishTaskAwardInfo m_award;
    std::string m_serverTime;
    int m_firstShownDay = 1;
    int m_lastShownDay = 7;
    bool m_shownMarked = false;
    base::Lifetime m_requests;
};
