#include "base/MessageWindow.h"
#include "base/MessagePayload.h"
#include "support/Faults.h"
#include "support/Wait.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

namespace {

CMessageWindow& Dispatcher() {
    return CMessageWindow::instance();
}

base::UniqueWindow NewWindow() {
    return base::UniqueWindow(
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
}

} // namespace

TEST(MessageWindow, RunsMoreTasksThanAMessageQueueHoldsInOrder) {
    constexpr int kTasks = 12000;
    int next = 0;
    std::jthread([&] {
        for (int i = 0; i < kTasks; ++i)
            Dispatcher().PostTask(nullptr, [&next, i] { next += next == i && Dispatcher().IsUiThread(); });
    }).join();
    EXPECT_TRUE(test::WaitFor([&] { return next == kTasks; }));
}

TEST(MessageWindow, DropsTheTasksOfAnOwnerThatIsGone) {
    std::string ran;
    {
        const base::Lifetime object;
        const base::UniqueWindow window = NewWindow();
        Dispatcher().PostTask(object, [&] { ran += "object"; });
        Dispatcher().PostTask(window.get(), [&] { ran += "window"; });
        Dispatcher().PostDelayTask(object, 1ms, 7, [&] { ran += "delayed"; });
    }
    Dispatcher().PostDelayTask(nullptr, 20ms, 7, [&] { ran += "successor"; });

    ASSERT_TRUE(test::WaitFor([&] { return !ran.empty(); }));
    EXPECT_EQ(ran, "successor");
}

TEST(MessageWindow, DelayedTasksRunByDueTimeAndOncePerKey) {
    std::string ran;
    Dispatcher().PostDelayTask(nullptr, 1h, {&ran, 0}, [&] { ran += "never"; });
    Dispatcher().PostDelayTask(nullptr, 0ms, {&ran, 0}, [&] { ran += "same key"; });
    Dispatcher().PostDelayTask(nullptr, 0ms, {&ran, 1}, [&] { ran += "cancelled"; });
    Dispatcher().CancelDelayTask({&ran, 1});
    Dispatcher().PostDelayTask(nullptr, 30ms, {&ran, 1}, [&] {
        Dispatcher().PostDelayTask(nullptr, 1ms, {&ran, 1}, [&] { ran += "again"; });
    });

    ASSERT_TRUE(test::WaitFor([&] { return !ran.empty(); }));
    EXPECT_EQ(ran, "again");
}

TEST(MessageWindow, TasksKeepRunningInsideAModalLoop) {
    bool inner = false;
    bool delayed = false;
    bool returned = false;
    Dispatcher().PostTask(nullptr, [&] { returned = test::WaitFor([&] { return inner && delayed; }); });
    Dispatcher().PostTask(nullptr, [&] { inner = true; });
    Dispatcher().PostDelayTask(nullptr, 10ms, 1, [&] { delayed = true; });
    EXPECT_TRUE(test::WaitFor([&] { return returned; }));
}

// The user's program goes on past a task that throws; a test fails, on the thread where the task ran.
TEST(MessageWindow, ATaskThatThrowsEndsAloneAndFailsTheTest) {
    bool next = false;
    EXPECT_NONFATAL_FAILURE(
        {
            Dispatcher().PostTask(nullptr, [] { throw std::runtime_error("the row is gone"); });
            Dispatcher().PostTask(nullptr, [&] { next = true; });
            EXPECT_TRUE(test::WaitFor([&] { return next; }));
        },
        "a task failed: the row is gone");

    const test::CaughtFaults caught;
    Dispatcher().PostTask(nullptr, [] { throw 7; });
    test::PumpMessages();
    EXPECT_EQ(caught.Texts(), std::vector<std::string>{"a task failed: an exception of no standard type"});
}

TEST(MessagePayload, IsTakenOnceAndFreedWhenNobodyTakesIt) {
    using Payload = std::shared_ptr<int>;
    const Payload counted = std::make_shared<int>();
    base::UniqueWindow window = NewWindow();
    const HWND handle = window.get();
    const auto post = [&] { return base::PostOwned(handle, WM_APP, std::make_unique<Payload>(counted)); };
    const auto ticket = [&] {
        MSG message{};
        PeekMessageW(&message, handle, WM_APP, WM_APP, PM_REMOVE);
        return message.wParam;
    };

    ASSERT_TRUE(post());
    const WPARAM first = ticket();
    EXPECT_FALSE(base::TakeOwned<std::string>(first));
    EXPECT_TRUE(base::TakeOwned<Payload>(first));
    EXPECT_FALSE(base::TakeOwned<Payload>(first));

    ASSERT_TRUE(post());
    base::DiscardPayload(handle, WM_APP, ticket());
    EXPECT_EQ(counted.use_count(), 1);

    ASSERT_TRUE(post());
    window.reset();
    EXPECT_FALSE(post());
    EXPECT_EQ(counted.use_count(), 1);
}
