/*
 * Checks that answers are matched to pastes first in, first out, using times computed from one
 * start so that no test has to sleep. An answer yields the send time of the oldest paste still
 * waiting, or a default PasteTime when none is. A paste stops waiting once kWait has passed or
 * Clear is called.
 */
#include "stream/PasteAnswers.h"

#include <gtest/gtest.h>

using stream::PasteAnswers;
using stream::PasteTime;
using namespace std::chrono_literals;

namespace {

const PasteTime kStart = stream::PasteClock::now();

} // namespace

TEST(PasteAnswers, EachAnswerIsForTheOldestPasteThatWaits) {
    PasteAnswers pastes;
    pastes.Sent(kStart);
    pastes.Sent(kStart + 1s);
    EXPECT_EQ(pastes.Answered(kStart + 2s), kStart);
    pastes.Sent(kStart + 3s);
    EXPECT_EQ(pastes.Answered(kStart + 4s), kStart + 1s);
    EXPECT_EQ(pastes.Answered(kStart + 4s), kStart + 3s);
    // One more answers none.
    EXPECT_EQ(pastes.Answered(kStart + 5s), PasteTime{});
}

// Otherwise every later answer would be taken for the one before it.
TEST(PasteAnswers, APasteNeverAnsweredIsForgottenOnceTheWaitIsOver) {
    PasteAnswers pastes;
    pastes.Sent(kStart);
    // When the answer comes, the first paste is kWait + 2s old and dropped, the second 1s old, so
    // the second one's time is returned.
    pastes.Sent(kStart + PasteAnswers::kWait + 1s);
    EXPECT_EQ(pastes.Answered(kStart + PasteAnswers::kWait + 2s), kStart + PasteAnswers::kWait + 1s);

    pastes.Sent(kStart);
    EXPECT_EQ(pastes.Answered(kStart + PasteAnswers::kWait), kStart) << "the last moment of the wait";
    pastes.Sent(kStart);
    EXPECT_EQ(pastes.Answered(kStart + PasteAnswers::kWait + 1ms), PasteTime{});
}

TEST(PasteAnswers, ANewConnectionWaitsForNoneOfTheOldOnesPastes) {
    PasteAnswers pastes;
    pastes.Sent(kStart);
    pastes.Clear();
    pastes.Sent(kStart + 1s);
    EXPECT_EQ(pastes.Answered(kStart + 2s), kStart + 1s);
}
