/*
 * Checks how hidden orders are read from text, reduced by the service's answer and written back.
 * The bracketed list in the message names orders to drop, and an empty optional means that the
 * stored file is to stay as it is.
 */
#include "records/HiddenOrders.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::Optional;

TEST(HiddenOrders, BlankLinesAreNoOrders) {
    // Line ends of both kinds are accepted, a line of spaces counts as blank, and the line of 50
    // digits is dropped without stopping the reading.
    EXPECT_THAT(hidden_orders::Parse("A1\r\n\r\n  \nB2\n" + std::string(50, '9') + "\nC3"),
                ElementsAre("A1", "B2", "C3"));
}

TEST(HiddenOrders, TheOrdersThatTheServiceNamedAreNotKept) {
    const std::vector<std::string> sent{"A1", "B2", "C3", "B2"};
    // One mention removes one entry: B2 was sent twice and named once, so one B2 stays.
    EXPECT_THAT(hidden_orders::KeepUnreported(sent, "订单不存在[B2, C3]"), Optional(ElementsAre("A1", "B2")));
    EXPECT_THAT(hidden_orders::KeepUnreported(sent, "[]"), Optional(sent));
    EXPECT_EQ(hidden_orders::KeepUnreported(sent, "订单不存在[B2"), std::nullopt);
    EXPECT_EQ(hidden_orders::KeepUnreported(sent, "B2]"), std::nullopt);
}

TEST(HiddenOrders, TheServicesAnswerDecidesWhatTheFileKeeps) {
    const std::vector<std::string> sent{"A1", "B2", "C3"};
    struct Case {
        int code;
        const char* message;
        std::optional<std::vector<std::string>> left;
    };
    const Case kCases[] = {
        {0, "成功", std::vector<std::string>{}},
        {1107011, "订单不存在[B2]", std::vector<std::string>{"A1", "C3"}},
        {1107030, "订单不存在[A1,B2,C3]", std::vector<std::string>{}},
        // Refused as unknown without saying which, or for another reason: all stay for the next start.
        {1107029, "订单不存在", std::nullopt},
        {1100500, "系统繁忙[A1]", std::nullopt},
        {-2, "", std::nullopt},
    };
    for (const Case& c : kCases) {
        // An empty list and no list differ: the first means that no order is left to keep, the
        // second that the answer settled nothing.
        const auto left = hidden_orders::LeftAfterReply(sent, c.code, c.message);
        EXPECT_EQ(left, c.left) << c.code << " " << c.message;
        if (left) {
            EXPECT_EQ(hidden_orders::Parse(hidden_orders::Format(*left)), *left);
        }
    }
}

} // namespace
