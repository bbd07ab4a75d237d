#include "devicestate/AbnormalFile.h"

#include <gmock/gmock.h>

namespace {

using testing::IsEmpty;

TEST(AbnormalFile, MarksComeBackAsTheyWereWritten) {
    const std::deque<AbnormalMark> marks{{"PAD0001", "云手机01", "故障", "3天", 1001},
                                         {"PAD0002", "\"引号\"", "在线", "", 7}};
    const std::string text = abnormal_file::Write(marks);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_THAT(text, testing::HasSubstr(R"("UserPadId":"1001")"));

    const std::deque<AbnormalMark> read = abnormal_file::Parse(text);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].padName, "\"引号\"");
    EXPECT_EQ(read[0].leftTime, "3天");
    EXPECT_EQ(read[0].userPadId, 1001);
}

TEST(AbnormalFile, AnEmptyOrDamagedFileHoldsNoMarks) {
    for (const char* text : {"[]", "", "[{\"DeviceCode\": ", "{\"DeviceCode\": \"PAD1\"}", "[1, null, {}]"})
        EXPECT_THAT(abnormal_file::Parse(text), IsEmpty()) << text;
}

TEST(AbnormalFile, AnIdThatIsNoNumberOrTooLargeIsNone) {
    const std::deque<AbnormalMark> read = abnormal_file::Parse(
        R"([{"DeviceCode":"A","UserPadId":"99999999999"},{"DeviceCode":"B","UserPadId":"-1"},)"
        R"({"DeviceCode":"C","UserPadId":7},{"DeviceCode":"D","UserPadId":"x"},{"DeviceCode":"E"}])");
    ASSERT_EQ(read.size(), 5u);
    EXPECT_EQ(read[0].userPadId, 0);
    EXPECT_EQ(read[1].userPadId, -1);
    EXPECT_EQ(read[2].userPadId, 7);
    EXPECT_EQ(read[3].userPadId, 0);
    EXPECT_EQ(read[4].userPadId, 0);
}

} // namespace
