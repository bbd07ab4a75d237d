#include "base/Guarded.h"
#include "commerce/lossless/RenewalQueueHelper.h"
#include "support/Faults.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// What the fake service was asked and what it answers, shared with the test.
struct Script {
    std::optional<int> interval;
    // By the cycle's number, from 0.
    std::function<std::optional<std::vector<LosslessProgressRow>>(int cycle)> progress = [](int) {
        return std::vector<LosslessProgressRow>();
    };
    // By the device and how often it has been read, from 1.
    std::function<PadRefresh(int userPadId, size_t times)> refresh = [](int, size_t) { return PadRefresh{.ok = true}; };

    std::vector<std::vector<int>> asked;
    std::vector<int> refreshed;
    int intervalLoads = 0;
    std::vector<std::chrono::milliseconds> sleeps;
    std::vector<std::vector<LosslessProgressInfo>> delivered;
    std::vector<int> stoppedPlayers;
};

class FakeService final : public LosslessService {
public:
    FakeService(std::shared_ptr<base::Guarded<Script>> script, const std::atomic<bool>& paused)
        : m_script(std::move(script)), m_paused(paused) {}

    std::optional<int> LoadInterval(const std::stop_token&) override {
        auto script = m_script->Lock();
        ++script->intervalLoads;
        return script->interval;
    }
    std::optional<std::vector<LosslessProgressRow>> QueryProgress(const std::vector<int>& ids,
                                                                  const std::stop_token&) override {
        while (m_paused)
            std::this_thread::sleep_for(1ms);
        auto script = m_script->Lock();
        script->asked.push_back(ids);
        return script->progress(static_cast<int>(script->asked.size()) - 1);
    }
    PadRefresh RefreshPad(int userPadId, int, const std::stop_token&) override {
        auto script = m_script->Lock();
        script->refreshed.push_back(userPadId);
        return script->refresh(userPadId, script->refreshed.size());
    }

private:
    std::shared_ptr<base::Guarded<Script>> m_script;
    const std::atomic<bool>& m_paused;
};

LosslessProgressRow Row(int userPadId, int state) {
    return {.id = userPadId * 10, .state = state, .totalFilesByte = 1'000, .userPadId = userPadId};
}

class DataMoves : public testing::Test {
protected:
    // Cycles pass at once; `paused` holds the worker before its question and in its sleep until it is cleared.
    RenewalQueueHelper::Hooks Hooks() {
        return {
            .service = std::make_unique<FakeService>(script, paused),
            .deliver = [this](std::vector<LosslessProgressInfo> rows) { script->Lock()->delivered.push_back(rows); },
            .stopPlayers = [this](int padId) { script->Lock()->stoppedPlayers.push_back(padId); },
            .sleep =
                [this](const std::stop_token& stop, std::chrono::milliseconds duration) {
                    script->Lock()->sleeps.push_back(duration);
                    while (paused && !stop.stop_requested())
                        std::this_thread::sleep_for(1ms);
                    std::this_thread::sleep_for(1ms);
                    return !stop.stop_requested();
                },
        };
    }

    size_t Asked() const { return script->Lock()->asked.size(); }

    std::shared_ptr<base::Guarded<Script>> script = std::make_shared<base::Guarded<Script>>();
    std::atomic<bool> paused = false;
};

TEST_F(DataMoves, AsksForAllDevicesInOneRequestInAscendingOrder) {
    paused = true;
    RenewalQueueHelper poller(Hooks());
    poller.AddLosslessRenewal(0, 5, 1, "");
    poller.AddLosslessRenewal(4, 0, 1, "");
    EXPECT_EQ(poller.GetJobPadId(4), -1);
    poller.AddLosslessRenewal(7, 70, 2, "a");
    poller.AddLosslessRenewal(3, 30, 1, "b");
    // The newer registration of a device wins.
    poller.AddLosslessRenewal(7, 71, 3, "c");
    EXPECT_EQ(poller.GetJobPadId(7), 71);
    EXPECT_EQ(poller.GetJobGroupId(7), 3);
    EXPECT_EQ(poller.GetJobGroupId(9), 0);
    paused = false;

    ASSERT_TRUE(test::WaitFor([&] { return Asked() >= 2; }));
    poller.Join();
    const Script seen = script->Snapshot();
    // The worker that the first registration started may have put its first question together before the others
    // came; the next one holds them all.
    EXPECT_THAT(seen.asked[1], ElementsAre(3, 7));
    EXPECT_THAT(seen.stoppedPlayers, ElementsAre(70, 30, 71));
    // A cycle without rows hands nothing over.
    EXPECT_TRUE(seen.delivered.empty());
}

TEST_F(DataMoves, EndStatesAreDeliveredOnceAndNoLongerAskedFor) {
    script->Lock()->progress = [](int cycle) -> std::optional<std::vector<LosslessProgressRow>> {
        if (cycle == 0)
            return std::vector{Row(3, 31), Row(5, 2), Row(8, 2), LosslessProgressRow{.userPadId = 0}};
        return std::vector{Row(5, 2)};
    };
    paused = true;
    RenewalQueueHelper poller(Hooks());
    poller.AddLosslessRenewal(3, 30, 1, "");
    poller.AddLosslessRenewal(5, 50, 1, "");
    paused = false;

    ASSERT_TRUE(test::WaitFor([&] { return Asked() >= 2; }));
    poller.Join();
    const Script seen = script->Snapshot();
    EXPECT_THAT(seen.asked[1], ElementsAre(5));
    // The row of a device that nobody follows, and one without an id, are dropped.
    ASSERT_EQ(seen.delivered[0].size(), 2);
    EXPECT_EQ(seen.delivered[0][0].state, 31);
    EXPECT_EQ(seen.delivered[0][0].padId, 30);
    EXPECT_EQ(seen.delivered[0][1].userPadId, 5);
    EXPECT_EQ(seen.delivered[0][1].totalFilesByte, 1'000);
    EXPECT_EQ(poller.GetJobPadId(3), -1);
}

TEST_F(DataMoves, AFinishedMoveIsAskedForUntilItsDeviceHasBeenRead) {
    script->Lock()->progress = [](int) { return std::vector{Row(5, LosslessProgressInfo::kFinished)}; };
    script->Lock()->refresh = [](int userPadId, size_t times) {
        if (times < 2)
            return PadRefresh{};
        PadInfo pad;
        pad.userPadId = userPadId;
        pad.padId = 51;
        return PadRefresh{.ok = true, .pad = pad};
    };
    RenewalQueueHelper poller(Hooks());
    poller.AddLosslessRenewal(5, 50, 1, "");

    ASSERT_TRUE(test::WaitFor([&] { return script->Lock()->delivered.size() >= 2; }));
    ASSERT_TRUE(test::WaitFor([&] { return poller.GetJobPadId(5) == -1; }));
    poller.Join();
    const Script seen = script->Snapshot();
    EXPECT_FALSE(seen.delivered[0][0].pad);
    ASSERT_TRUE(seen.delivered[1][0].pad);
    EXPECT_EQ(seen.delivered[1][0].pad->padId, 51);
    EXPECT_THAT(seen.refreshed, ElementsAre(5, 5));
}

TEST_F(DataMoves, WithoutAConfiguredIntervalEachCycleTakesThreeSecondsAndAsksAgain) {
    for (const auto& [interval, cycle, loadsPerCycle] :
         {std::tuple{std::optional<int>(), std::chrono::milliseconds(3s), true},
          std::tuple{std::optional<int>(7), std::chrono::milliseconds(7s), false}}) {
        script = std::make_shared<base::Guarded<Script>>();
        script->Lock()->interval = interval;
        RenewalQueueHelper poller(Hooks());
        poller.AddLosslessRenewal(5, 50, 1, "");
        ASSERT_TRUE(test::WaitFor([&] { return Asked() >= 3; }));
        poller.Join();
        const Script seen = script->Snapshot();
        EXPECT_EQ(seen.sleeps.front(), cycle);
        if (loadsPerCycle)
            EXPECT_GE(seen.intervalLoads, 3);
        else
            EXPECT_EQ(seen.intervalLoads, 1);
    }
}

TEST_F(DataMoves, AnIdleRunEndsAndTheNextRegistrationStartsAnother) {
    RenewalQueueHelper poller(Hooks());
    poller.AddLosslessRenewal(5, 50, 1, "");
    ASSERT_TRUE(test::WaitFor([&] { return Asked() >= 1; }));
    // As when the account leaves: the idle cycles ask the service nothing, not even for the interval.
    const auto [loads, asked] = [&] {
        auto seen = script->Lock();
        return std::pair(seen->intervalLoads, seen->asked.size());
    }();
    poller.Clear();
    ASSERT_TRUE(test::WaitFor([&] { return !poller.IsRunning(); }));
    EXPECT_GE(script->Lock()->sleeps.size(), static_cast<size_t>(RenewalQueueHelper::kIdleCycles));
    EXPECT_LE(script->Lock()->intervalLoads, loads + 1);
    EXPECT_LE(Asked(), asked + 1);

    const size_t before = Asked();
    poller.AddLosslessRenewal(6, 60, 1, "");
    ASSERT_TRUE(test::WaitFor([&] { return Asked() > before; }));
    EXPECT_THAT(script->Lock()->asked.back(), ElementsAre(6));
}

TEST_F(DataMoves, ARunThatFailsIsStartedAgainByTheNextRegistration) {
    const test::CaughtFaults faults;
    script->Lock()->progress = [](int) { return std::vector{Row(5, 2)}; };
    RenewalQueueHelper::Hooks hooks = Hooks();
    hooks.deliver = [](std::vector<LosslessProgressInfo>) { throw std::runtime_error("no room for the rows"); };
    RenewalQueueHelper poller(std::move(hooks));
    poller.AddLosslessRenewal(5, 50, 1, "");
    ASSERT_TRUE(test::WaitFor([&] { return !poller.IsRunning(); }));
    EXPECT_EQ(Asked(), 1u);

    poller.AddLosslessRenewal(6, 60, 1, "");
    EXPECT_TRUE(test::WaitFor([&] { return Asked() >= 2; }));
    EXPECT_FALSE(faults.Texts().empty());
}

TEST_F(DataMoves, AStopEndsTheWaitAtOnce) {
    RenewalQueueHelper::Hooks hooks = Hooks();
    hooks.sleep = nullptr;
    RenewalQueueHelper poller(std::move(hooks));
    poller.AddLosslessRenewal(5, 50, 1, "");
    ASSERT_TRUE(test::WaitFor([&] { return Asked() >= 1; }));
    const auto start = std::chrono::steady_clock::now();
    poller.Join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms);
}

} // namespace
