#include "records/HiddenOrders.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::Optional;

TEST(HiddenOrders, BlankLinesAreNoOrders) {
    EXPECT_THAT(hidden_orders::Parse("A1\r\n\r\n  \nB2\n" + std::string(50, '9') + "\nC3"),
                ElementsAre("A1", "B2", "C3"));
}

TEST(HiddenOrders, TheOrdersThatTheServiceNamedAreNotKept) {
    const std::vector<std::string> sent{"A1", "B2", "C3", "B2"};
    EXPECT_THAT(hidden_orders::KeepUnreported(sent, "订单不存在[B2, C3]"), Optional(ElementsAre("A1", "B2")));
    EXPECT_THAT(hidden_orders::KeepUnreported(sent, "[]"), Optional(sent));
    EXPECT_EQ(hidden_orders::KeepUnreported(sent, "订单不存在[B2"), std::nullopt);
    EXPECT_EQ(hidden_orders::KeepUnreported(sent, "B2]"), std::nullopt);
}

} // namespace
