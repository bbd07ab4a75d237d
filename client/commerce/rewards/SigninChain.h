// The daily sign-in as a chain of requests: the service's clock, the sign-in itself, the refreshed assets and sign-in
// days, the score records, a pause that shows the award, and the question whether the level rose. Each reply leads to
// the next step; a failure of the clock or of the sign-in ends the chain. Plain state, no Win32. UI thread.
#pragma once

enum class SigninStep {
    None,
    SystemTime,
    FinishTask,
    Assets,
    SigninTask,
    ScoreRecords,
    // The award shows for a while before the level is asked for.
    ShowAward,
    GradeRemind,
};

class SigninChain {
public:
    // The first step, or None while a sign-in is under way.
    SigninStep Start();
    // The step that the reply to `step` leads to. A reply of a step that is not under way leads nowhere.
    SigninStep OnReply(SigninStep step, bool ok);
    // The award has been shown long enough.
    SigninStep OnAwardShown();
    // There is nothing to announce, or the window gives up.
    void Stop() { m_step = SigninStep::None; }

    bool Running() const { return m_step != SigninStep::None; }
    SigninStep Current() const { return m_step; }

private:
    SigninStep m_step = SigninStep::None;
};
