#include "commerce/codes/CodeRows.h"
#include "commerce/codes/CodeText.h"

#include <gmock/gmock.h>

namespace {

using codes::CodeResult;
using codes::CodeRow;
using testing::ElementsAre;

TEST(CodeText, BlanksAndEmptyLinesDoNotCountAndRepeatsAreLeftOut) {
    EXPECT_THAT(codes::SplitLines("A1\r\r\rB 2\r"), ElementsAre("A1", "B2"));
    EXPECT_THAT(codes::SplitLines("\r\n  \nC3\r\n"), ElementsAre("C3"));
    EXPECT_TRUE(codes::SplitLines(" \r\n ").empty());

    const codes::Entered entered = codes::TakeCodes("A\nB\nA\nA\n");
    EXPECT_THAT(entered.codes, ElementsAre("A", "B"));
    EXPECT_EQ(entered.duplicates, 2);
    EXPECT_FALSE(entered.joined);
}

// The codes go to the service joined by commas, where a line of "A,B" would be two codes.
TEST(CodeText, ALineOfSeveralCodesIsNoted) {
    EXPECT_TRUE(codes::TakeCodes("A1\nB2,C3\n").joined);
    EXPECT_TRUE(codes::TakeCodes(",").joined);
}

TEST(CodeText, CodesAlreadyListedAreCountedAndLeftOutWhateverTheirCase) {
    EXPECT_THAT(codes::Duplicates({"ABC", "X"}, {"ABC"}), ElementsAre("ABC"));
    // With more entered than listed, the listed ones are counted.
    EXPECT_THAT(codes::Duplicates({"ABC"}, {"ABC", "abc", "D"}), ElementsAre("ABC"));
    EXPECT_TRUE(codes::WithoutDuplicates({"ABC", "abc"}, codes::Duplicates({"ABC"}, {"ABC", "abc"})).empty());
    EXPECT_TRUE(codes::Duplicates({"ABC"}, {"abc"}).empty());
    EXPECT_THAT(codes::WithoutDuplicates({"abc", "D"}, {}), ElementsAre("abc", "D"));
}

PadInfo Pad(int userPadId, std::string name, const char* padType = "ANDROID") {
    PadInfo pad;
    pad.userPadId = userPadId;
    pad.padName = std::move(name);
    pad.padType = padType;
    return pad;
}

TEST(RenewRows, EachPlatformShowsOnlyItsGradesAndADeviceWithoutNameGetsNoRow) {
    codes::RenewRowModel model;
    const codes::RenewRowModel::DevicesByGrade devices{{1, {Pad(1, "vip")}}, {5, {Pad(5, ""), Pad(6, "g")}}};
    EXPECT_EQ(model.SetDevices(devices, true), 3u);
    model.Select(0);
    EXPECT_TRUE(model.Rows().empty());
    EXPECT_EQ(model.SetDevices(devices, false), 0u);
    model.Select(1, true);
    EXPECT_EQ(model.ShownDevices(), 2);
    ASSERT_EQ(model.Rows().size(), 1u);
    EXPECT_EQ(model.Rows()[0].padName, "g");
    EXPECT_FALSE(model.SetDevices({}, false));
}

TEST(RenewRows, CodesFillTheFreeRowsAndWhatIsLeftOverIsDropped) {
    codes::RenewRowModel model;
    model.SetDevices({{1, {Pad(1, "a"), Pad(2, "b"), Pad(3, "c")}}}, false);
    model.Select(0, true);
    model.Rows()[1].code = "OLD";
    const auto placed = model.PlaceCodes({"N1", "N2", "N3", "N4", "N5"});
    EXPECT_TRUE(placed.exceeded);
    EXPECT_EQ(placed.duplicates, 0);
    EXPECT_EQ(model.Rows()[0].code, "N1");
    EXPECT_EQ(model.Rows()[1].code, "OLD");
    EXPECT_EQ(model.Rows()[2].code, "N2");

    // The same code twice in one input, with none listed: both are placed.
    model.Select(0, true);
    EXPECT_EQ(model.PlaceCodes({"S", "S"}).duplicates, 0);
    EXPECT_EQ(codes::Count(model.Rows()).codes, 2);
    EXPECT_EQ(model.PlaceCodes({"s"}).duplicates, 0);
    EXPECT_EQ(model.PlaceCodes({"S"}).duplicates, 1);
}

TEST(RenewRows, ATabKeepsItsCodesAndResultsUntilItIsLoadedAgain) {
    codes::RenewRowModel model;
    model.SetDevices({{1, {Pad(1, "a")}}, {5, {Pad(2, "b")}}}, false);
    model.Select(0, true);
    model.Rows()[0] = {.userPadId = 1, .padName = "a", .code = "C", .result = CodeResult::Failed, .state = "坏码"};
    model.Select(1);
    EXPECT_EQ(model.Rows()[0].padName, "b");
    model.Select(0);
    EXPECT_EQ(model.Rows()[0].state, "坏码");
    model.Select(0, true);
    EXPECT_EQ(model.Rows()[0].code, "");

    // A new list of devices loads each tab afresh on its next visit.
    model.Select(1);
    model.Rows()[0].code = "K";
    model.SetDevices({{1, {Pad(1, "a")}}, {5, {Pad(2, "b")}}}, false);
    model.Select(1);
    EXPECT_EQ(model.Rows()[0].code, "");
}

TEST(RenewRows, ATabThatIsNotShownTakesTheOutcomesOfItsCodes) {
    codes::RenewRowModel model;
    model.SetDevices({{1, {Pad(1, "a")}}, {5, {Pad(2, "b")}}}, false);
    model.Select(0, true);
    model.PlaceCodes({"C"});
    EXPECT_EQ(&model.RowsOf(0), &model.Rows());
    model.Select(1);
    model.PlaceCodes({"C"});
    codes::MarkOutcomes(model.RowsOf(0), {.activateSuccess = {{"C", "续费成功"}}});
    EXPECT_EQ(model.Rows()[0].result, CodeResult::None);
    model.Select(0);
    EXPECT_EQ(model.Rows()[0].result, CodeResult::Succeeded);
    EXPECT_EQ(model.Rows()[0].state, "续费成功");
}

TEST(CodeRows, OutcomesMarkTheFirstRowOfTheirCode) {
    std::vector<CodeRow> rows{{.code = "A"}, {.code = "A"}, {.code = "B"}, {.code = "C"}};
    codes::MarkOutcomes(rows, {.activateSuccess = {{"A", "ok"}}, .activateFailed = {{"B", "bad"}, {"Z", "?"}}});
    EXPECT_EQ(rows[0].result, CodeResult::Succeeded);
    EXPECT_EQ(rows[1].result, CodeResult::None);
    EXPECT_EQ(rows[2].state, "bad");
    EXPECT_EQ(rows[3].state, "");
    const codes::RowCounts counts = codes::Count(rows);
    EXPECT_EQ(counts.succeeded, 1);
    EXPECT_EQ(counts.failed, 1);

    codes::ClearResults(rows, CodeResult::Failed);
    EXPECT_EQ(rows[2].code, "");
    codes::RemoveRows(rows, CodeResult::Succeeded);
    EXPECT_EQ(rows.size(), 3u);
}

} // namespace
