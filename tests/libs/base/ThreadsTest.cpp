#include "base/Threads.h"
#include "base/BaseThread.h"
#include "base/Guarded.h"
#include "base/ThreadPool.h"
#include "support/Faults.h"
#include "support/ResourceUse.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <semaphore>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

class Sleeper : public BaseThread {
public:
    Sleeper() : BaseThread("sleeper") {}
    ~Sleeper() override { Join(); }

    std::atomic<int> runs = 0;
    std::atomic<int> inside = 0;
    std::atomic<bool> overlapped = false;

private:
    void DoRun(std::stop_token stop) override {
        ++runs;
        if (++inside > 1)
            overlapped = true;
        base::SleepFor(stop, 1h);
        --inside;
    }
};

// Runs the test's body for each run, handing it the thread so that a body can start, stop or join itself.
class Scripted : public BaseThread {
public:
    using Body = std::function<void(Scripted& self, int run, const std::stop_token& stop)>;
    explicit Scripted(Body body) : BaseThread("scripted"), m_body(std::move(body)) {}
    ~Scripted() override { Join(); }

    std::atomic<int> runs = 0;

private:
    void DoRun(std::stop_token stop) override { m_body(*this, ++runs, stop); }

    const Body m_body;
};

// Occupies a worker until it is opened.
class Gate {
public:
    auto Task() {
        return [this] {
            m_entered.release();
            m_open.acquire();
        };
    }
    void WaitUntilEntered() { m_entered.acquire(); }
    void Open() { m_open.release(); }

private:
    std::binary_semaphore m_entered{0};
    std::binary_semaphore m_open{0};
};

} // namespace

TEST(BaseThread, ARestartNeverRunsTwoBodies) {
    Sleeper thread;
    for (int i = 0; i < 100; ++i) {
        thread.Start();
        thread.Start();
        EXPECT_TRUE(thread.IsRunning());
        thread.Stop();
        EXPECT_FALSE(thread.IsRunning());
    }
    // Starts and stops that all came while one body was ending go on as one run.
    thread.Start();
    ASSERT_TRUE(test::WaitFor([&] { return thread.inside == 1; }));
    thread.Join();
    EXPECT_EQ(thread.inside, 0);
    EXPECT_FALSE(thread.overlapped);
}

// Workers are started by the interface and by other workers at once; a lost stop would leave the join waiting for an
// hour.
TEST(BaseThread, StartsAndStopsFromManyThreadsLoseNoStop) {
    Sleeper thread;
    {
        std::vector<std::jthread> callers;
        for (int caller = 0; caller < 4; ++caller)
            callers.emplace_back([&thread, caller] {
                for (int i = 0; i < 300; ++i) {
                    (i + caller) % 3 == 0 ? thread.Stop() : thread.Start();
                    if (i % 50 == 0)
                        thread.Join();
                }
            });
    }
    std::atomic<bool> joined = false;
    std::jthread joiner([&] {
        thread.Join();
        joined = true;
    });
    ASSERT_TRUE(test::WaitFor([&] { return joined.load(); }));
    EXPECT_FALSE(thread.overlapped);
    EXPECT_EQ(thread.inside, 0);

    const int runs = thread.runs;
    thread.Start();
    EXPECT_TRUE(thread.IsRunning());
    ASSERT_TRUE(test::WaitFor([&] { return thread.runs == runs + 1 && thread.inside == 1; }));
}

TEST(BaseThread, ABodyMayStopStartAndJoinItself) {
    std::atomic<bool> ended = false;
    Scripted thread([&](Scripted& self, int run, const std::stop_token& stop) {
        if (run == 1) {
            self.Stop();
            self.Start(); // the same thread runs the body again
            EXPECT_TRUE(stop.stop_requested());
        } else if (run == 2) {
            self.Join(); // only stops
            EXPECT_TRUE(stop.stop_requested());
            EXPECT_FALSE(self.IsRunning());
            ended = true;
        }
    });
    thread.Start();
    ASSERT_TRUE(test::WaitFor([&] { return ended.load(); }));
    thread.Join();
    EXPECT_EQ(thread.runs, 2);
    EXPECT_FALSE(thread.IsRunning());
}

// A start from elsewhere while a join waits comes after the join; one from the body itself is refused.
TEST(BaseThread, AStartDuringAJoinWaitsForItAndABodysOwnIsRefused) {
    Gate gate;
    Scripted thread([&](Scripted& self, int run, const std::stop_token& stop) {
        if (run == 1) {
            gate.Task()(); // deaf to the stop until the gate opens
            self.Start();
        } else {
            base::SleepFor(stop, 1h);
        }
    });
    thread.Start();
    gate.WaitUntilEntered();

    std::atomic<bool> joined = false;
    std::jthread joiner([&] {
        thread.Join();
        joined = true;
    });
    ASSERT_TRUE(test::WaitFor([&] { return !thread.IsRunning(); }));
    std::atomic<bool> started = false;
    std::jthread starter([&] {
        thread.Start();
        started = true;
    });
    gate.Open();
    ASSERT_TRUE(test::WaitFor([&] { return joined && started; }));
    // The second run is the start's, on a thread of its own: it lasts until it is stopped.
    EXPECT_TRUE(thread.IsRunning());
    thread.Join();
    EXPECT_EQ(thread.runs, 2);
}

TEST(ThreadPool, KeepsOrderAndSurvivesAFailingTask) {
    const test::CaughtFaults caught;
    Gate gate;
    std::string order;
    CThreadPool pool;
    pool.add_task(gate.Task());
    gate.WaitUntilEntered();

    pool.add_task([&] { order += "dropped"; });
    pool.add_task([&] { order += 'a'; }, false, true);
    EXPECT_FALSE(pool.add_task([&] { order += "busy"; }, true));
    pool.add_task([] { throw std::runtime_error("failed"); });
    pool.add_task([&] { order += 'b'; });
    gate.Open();

    ASSERT_TRUE(test::WaitFor([&] { return pool.IsEmpty(); }));
    EXPECT_EQ(order, "ab");
    EXPECT_THAT(caught.Texts(), ElementsAre("a task failed: failed"));
}

TEST(ThreadPool, StopDropsPendingTasksAndInitStartsAgain) {
    Gate gate;
    std::atomic<int> ran = 0;
    CThreadPool pool;
    EXPECT_TRUE(pool.init(1));
    EXPECT_FALSE(pool.init(1));
    pool.add_task(gate.Task());
    gate.WaitUntilEntered();

    // The running task ends only when the pending one is destroyed.
    pool.add_task([&ran, opener = std::shared_ptr<Gate>(&gate, [](Gate* held) { held->Open(); })] { ran += 10; });
    pool.stop();
    EXPECT_FALSE(pool.add_task([&] { ran += 10; }));

    EXPECT_TRUE(pool.init(2));
    pool.add_task([&] { ++ran; });
    ASSERT_TRUE(test::WaitFor([&] { return pool.IsEmpty(); }));
    EXPECT_EQ(ran, 1);
}

// The program's stop asks every part before it joins any.
TEST(ThreadPool, AnAskedStopRefusesTasksAtOnceAndLeavesTheJoinToStop) {
    Gate gate;
    std::atomic<bool> ended = false;
    CThreadPool pool;
    pool.add_task([&] {
        gate.Task()();
        ended = true;
    });
    gate.WaitUntilEntered();
    pool.add_task([] { ADD_FAILURE() << "a pending task ran after the stop"; });

    pool.RequestStop();
    EXPECT_FALSE(ended);
    EXPECT_FALSE(pool.add_task([] {}));
    gate.Open();
    pool.stop();
    EXPECT_TRUE(ended);
}

TEST(ThreadPool, StartsWorkersOnlyAsTasksNeedThemAndNeverMoreThanAllowed) {
    const auto threads = [] { return test::ResourceUse::Now().threads; };
    std::counting_semaphore<> entered{0};
    std::counting_semaphore<> open{0};
    std::atomic<int> inside = 0;
    std::atomic<int> most = 0;
    CThreadPool pool;
    const int64_t before = threads();
    ASSERT_TRUE(pool.init(3));
    EXPECT_EQ(threads(), before);

    for (int i = 0; i < 5; ++i) {
        pool.add_task([&] {
            most = std::max(most.load(), ++inside);
            entered.release();
            open.acquire();
            --inside;
        });
    }
    for (int i = 0; i < 3; ++i)
        entered.acquire();
    EXPECT_EQ(threads(), before + 3);
    open.release(5);
    ASSERT_TRUE(test::WaitFor([&] { return pool.IsEmpty(); }));
    EXPECT_EQ(most, 3);
    pool.stop();
    EXPECT_EQ(threads(), before);
}

// A pool that had work holds no thread once it has had none for a while, and still runs what comes after.
TEST(SDKThreadPool, IdleWorkersEndAndTheNextTasksStartThemAgain) {
    const auto threads = [] { return test::ResourceUse::Now().threads; };
    Gate first, second;
    base::Guarded<std::string> done;
    SDKThreadPool pool("idle", 50ms);
    const int64_t before = threads();
    pool.init(3);
    pool.add_task(1, first.Task());
    pool.add_task(2, second.Task());
    first.WaitUntilEntered();
    second.WaitUntilEntered();
    // Behind a busy key: the worker of that key takes them, though the others end meanwhile.
    for (const char* step : {"a", "b", "c"})
        pool.add_task(1, [&done, step] { *done.Lock() += step; });
    second.Open();
    const bool fewer = test::WaitFor([&] { return threads() <= before + 1; });
    first.Open();
    ASSERT_TRUE(fewer);
    ASSERT_TRUE(test::WaitFor([&] { return pool.IsEmpty() && threads() == before; }));
    EXPECT_EQ(done.Snapshot(), "abc");

    for (int round = 0; round < 2; ++round) {
        pool.add_task(2, [&done] { *done.Lock() += 'd'; });
        ASSERT_TRUE(test::WaitFor([&] { return pool.IsEmpty() && threads() == before; }));
        pool.stop();
        pool.init(3);
    }
    EXPECT_EQ(done.Snapshot(), "abcdd");
}

// A task that comes as the last worker gives up waiting is taken by that worker or by a new one, never lost. The
// gaps between the tasks straddle the idle period, so that some come just as it runs out.
TEST(ThreadPool, ATaskThatMeetsAnEndingWorkerStillRuns) {
    using Clock = std::chrono::steady_clock;
    std::atomic<int> ran = 0;
    CThreadPool pool("idle", 1ms);
    for (int i = 1; i <= 400; ++i) {
        pool.add_task([&ran] { ++ran; });
        for (const auto limit = Clock::now() + test::kPatience; ran < i && Clock::now() < limit;)
            std::this_thread::yield();
        ASSERT_EQ(ran, i) << "task " << i << " never ran";
        for (const auto gap = Clock::now() + (i % 8) * 250us; Clock::now() < gap;)
            std::this_thread::yield();
    }
    pool.stop();
}

TEST(SDKThreadPool, OneKeyRunsInOrderWhileOthersPass) {
    Gate gate;
    base::Guarded<std::vector<std::string>> done;
    const auto note = [&](std::string name) { return [&done, name] { done.Lock()->push_back(name); }; };
    SDKThreadPool pool;
    pool.init(4);
    pool.add_task(1, gate.Task());
    gate.WaitUntilEntered();

    pool.add_task(1, "cast", note("old cast"));
    pool.add_task(1, note("plain 1"));
    pool.add_task(1, note("plain 2"));
    pool.add_task(1, "close", note("close"));
    pool.add_task(1, "cast", note("new cast"));
    pool.add_task(2, "cast", note("other device"));
    EXPECT_TRUE(test::WaitFor([&] { return !done.Lock()->empty(); }));
    gate.Open();

    ASSERT_TRUE(test::WaitFor([&] { return pool.IsEmpty(); }));
    EXPECT_THAT(done.Snapshot(), ElementsAre("other device", "plain 1", "plain 2", "close", "new cast"));
}
