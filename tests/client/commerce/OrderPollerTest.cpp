#include "commerce/wallet/OrderPoller.h"
#include "../account/AccountTest.h"
#include "base/MessageWindow.h"

namespace {

using namespace std::chrono_literals;

using OrderPolling = AccountTest;

TEST_F(OrderPolling, AsksAtOnceAnswersOnTheUiThreadAndEndsWithoutWaitingForALateAnswer) {
    CMessageWindow::instance();
    ASSERT_EQ(LogIn("demo", "demo1234"), LoginOutcome::LoggedIn);
    const DWORD uiThread = GetCurrentThreadId();
    std::vector<std::string> told;
    bool onUiThread = true;
    const auto tell = [&](const Reply<OrderPayStatus>& reply) {
        told.push_back(reply.value.orderId);
        onUiThread = onUiThread && GetCurrentThreadId() == uiThread;
    };

    OrderPoller poller;
    poller.Poll("PAY-FIRST", base::LifetimeToken::Forever(), tell);
    ASSERT_TRUE(test::WaitFor([&] { return !told.empty(); }));
    EXPECT_EQ(m_sim.Requests("/pay/post/orderQuery").at(0)["orderId"].asString(), "PAY-FIRST");
    EXPECT_EQ(told[0], "PAY-FIRST");
    EXPECT_TRUE(onUiThread);

    // Another order replaces the first run at once, though it waits for its next question.
    m_sim.Override("/pay/post/orderQuery", R"({"delayMs": 10000, "times": -1})");
    poller.Poll("PAY-LATE", base::LifetimeToken::Forever(), tell);
    ASSERT_EQ(m_sim.WaitForRequest("/pay/post/orderQuery", 2)["orderId"].asString(), "PAY-LATE");
    const auto closing = std::chrono::steady_clock::now();
    poller.Join();
    EXPECT_LT(std::chrono::steady_clock::now() - closing, 100ms);
    test::PumpMessages();
    EXPECT_EQ(told.size(), 1u);
}

} // namespace
