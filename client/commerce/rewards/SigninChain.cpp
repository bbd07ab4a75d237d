#include "commerce/rewards/SigninChain.h"

namespace {

struct Link {
    SigninStep step;
    SigninStep onSuccess;
    SigninStep onFailure;
};

// The refreshes go on when they fail: the window shows what the store holds.
constexpr Link kLinks[] = {
    {SigninStep::SystemTime, SigninStep::FinishTask, SigninStep::None},
    {SigninStep::FinishTask, SigninStep::Assets, SigninStep::None},
    {SigninStep::Assets, SigninStep::SigninTask, SigninStep::SigninTask},
    {SigninStep::SigninTask, SigninStep::ScoreRecords, SigninStep::ScoreRecords},
    {SigninStep::ScoreRecords, SigninStep::ShowAward, SigninStep::ShowAward},
    {SigninStep::GradeRemind, SigninStep::None, SigninStep::None},
};

} // namespace

SigninStep SigninChain::Start() {
    if (Running())
        return SigninStep::None;
    return m_step = SigninStep::SystemTime;
}

SigninStep SigninChain::OnReply(SigninStep step, bool ok) {
    if (step == SigninStep::None || step != m_step)
        return SigninStep::None;
    for (const Link& link : kLinks) {
        if (link.step == step)
            return m_step = ok ? link.onSuccess : link.onFailure;
    }
    return SigninStep::None;
}

SigninStep SigninChain::OnAwardShown() {
    if (m_step != SigninStep::ShowAward)
        return SigninStep::None;
    return m_step = SigninStep::GradeRemind;
}
