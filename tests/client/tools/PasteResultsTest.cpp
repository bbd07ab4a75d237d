#include "tools/PasteResults.h"

#include <gmock/gmock.h>

using namespace paste;

namespace {

const std::vector<PasteDevice> kGroup{{1, "一号"}, {2, "二号"}, {3, "三号"}, {4, "四号"}};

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
    EXPECT_FALSE(results.Answered(1, true));
    EXPECT_FALSE(results.Answered(2, false));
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
    EXPECT_FALSE(results.Answered(1, true));
    EXPECT_TRUE(results.Answered(2, true));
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

// A device answers every copy that it is given, the leading window's own pastes too, and nothing tells which paste
// an answer is for: one that comes once the device's row is settled belongs to another copy.
TEST(PasteResults, AnAnswerSettlesOnlyADeviceThatStillWaits) {
    PasteResults results;
    for (int padId : {1, 2, 3})
        results.Sent(kGroup, padId, true);
    EXPECT_FALSE(results.Answered(1, false));
    EXPECT_FALSE(results.Answered(1, true));
    EXPECT_FALSE(results.Answered(2, true));
    EXPECT_TRUE(results.Answered(3, true));
    // Nor does it show the note again.
    EXPECT_FALSE(results.Answered(3, false));
    EXPECT_THAT(Texts(results.Summarise(kGroup, 4)),
                testing::ElementsAre("一号:粘贴失败!", "二号:粘贴成功", "三号:粘贴成功"));

    results.Reset();
    results.Sent(kGroup, 1, true);
    results.Sent(kGroup, 2, true);
    EXPECT_FALSE(results.Answered(2, true));
    results.TimeOut();
    EXPECT_FALSE(results.Answered(1, true));
    EXPECT_THAT(Texts(results.Summarise(kGroup, 4)),
                testing::ElementsAre("一号:粘贴失败!", "二号:粘贴成功", "三号:粘贴失败!"));
}
