#include "tools/PasteResults.h"

#include <gmock/gmock.h>

using namespace paste;

namespace {

const std::vector<PasteDevice> kGroup{{1, "一号"}, {2, "二号"}, {3, "三号"}, {4, "四号"}};
// The paste's texts went out in this millisecond.
const PasteClock::time_point kFrom = PasteClock::now();
const PasteClock::time_point kTo = kFrom + std::chrono::milliseconds(1);

std::vector<std::string> Texts(const PasteSummary& summary) {
    std::vector<std::string> texts;
    for (const PasteRow& row : summary.rows)
        texts.push_back(row.padName + ":" + row.Text() + (row.IsAlarming() ? "!" : ""));
    return texts;
}

} // namespace

TEST(PasteResults, OneTextForAllCountsTheSilentAsFailedOnceTimeIsUp) {
    PasteResults results;
    for (int padId : {1, 2, 3, 99})
        results.Sent(kGroup, padId, true);
    results.SentBetween(kFrom, kTo);
    EXPECT_FALSE(results.Answered(1, true, kFrom));
    EXPECT_FALSE(results.Answered(2, false, kFrom));
    results.TimeOut();
    const PasteSummary summary = results.Summarise(kGroup, 4);
    EXPECT_THAT(Texts(summary), testing::ElementsAre("一号:粘贴成功", "二号:粘贴失败!", "三号:粘贴失败!"));
    EXPECT_EQ(summary.succeeded, 1);
    EXPECT_EQ(summary.failed, 2);
    EXPECT_TRUE(summary.singleText);
}

TEST(PasteResults, ADeviceWithoutALineHasNoContentAndCountsNeitherWay) {
    PasteResults results;
    results.Sent(kGroup, 1, false);
    results.Sent(kGroup, 2, false);
    results.SentBetween(kFrom, kTo);
    EXPECT_FALSE(results.Answered(1, true, kFrom));
    EXPECT_TRUE(results.Answered(2, true, kFrom));
    const PasteSummary summary = results.Summarise(kGroup, -1);
    EXPECT_THAT(Texts(summary), testing::ElementsAre("一号:粘贴成功", "二号:粘贴成功", "三号:无内容", "四号:无内容"));
    EXPECT_EQ(summary.succeeded, 2);
    EXPECT_EQ(summary.failed, 0);
    EXPECT_EQ(summary.withoutContent, 2);

    // Telling it twice shows the same rows, not twice as many.
    EXPECT_EQ(results.Summarise(kGroup, -1).rows.size(), 4u);
    results.Reset();
    EXPECT_TRUE(results.IsEmpty());
}

// A settled row stays as it is, and the note is not shown again.
TEST(PasteResults, AnAnswerSettlesOnlyADeviceThatStillWaits) {
    PasteResults results;
    for (int padId : {1, 2, 3})
        results.Sent(kGroup, padId, true);
    results.SentBetween(kFrom, kTo);
    EXPECT_FALSE(results.Answered(1, false, kFrom));
    EXPECT_FALSE(results.Answered(1, true, kFrom));
    EXPECT_FALSE(results.Answered(2, true, kFrom));
    EXPECT_TRUE(results.Answered(3, true, kFrom));
    // Nor does it show the note again.
    EXPECT_FALSE(results.Answered(3, false, kFrom));
    EXPECT_THAT(Texts(results.Summarise(kGroup, 4)),
                testing::ElementsAre("一号:粘贴失败!", "二号:粘贴成功", "三号:粘贴成功"));

    results.Reset();
    results.Sent(kGroup, 1, true);
    results.Sent(kGroup, 2, true);
    results.SentBetween(kFrom, kTo);
    EXPECT_FALSE(results.Answered(2, true, kFrom));
    results.TimeOut();
    EXPECT_FALSE(results.Answered(1, true, kFrom));
    EXPECT_THAT(Texts(results.Summarise(kGroup, 4)),
                testing::ElementsAre("一号:粘贴失败!", "二号:粘贴成功", "三号:粘贴失败!"));
}

// A device answers every text that it is given, the leading window's own pastes too: only the answer to this paste's
// text settles its row.
TEST(PasteResults, OnlyTheAnswerToThisPastesOwnTextSettlesADevice) {
    const struct {
        const char* answer;
        PasteClock::time_point sent;
        bool settles;
    } cases[] = {
        {"late, to an earlier paste", kFrom - std::chrono::seconds(3), false},
        {"to a paste typed in the leading window since", kTo + std::chrono::milliseconds(1), false},
        {"to no paste that waits", {}, false},
        {"to the text sent first", kFrom, true},
        {"to the text sent last", kTo, true},
    };
    for (const auto& [answer, sent, settles] : cases) {
        PasteResults results;
        results.Sent(kGroup, 1, true);
        EXPECT_FALSE(results.Answered(1, true, kFrom)) << "before the texts went out";
        results.SentBetween(kFrom, kTo);
        EXPECT_EQ(results.Answered(1, false, sent), settles) << answer;
        EXPECT_EQ(results.Answered(1, true, kFrom), !settles) << answer << ", then the paste's own";
        EXPECT_THAT(Texts(results.Summarise(kGroup, 4)),
                    testing::Contains(settles ? "一号:粘贴失败!" : "一号:粘贴成功"))
            << answer;
    }
}
