#include "base/Guarded.h"
#include "group/SyncRecord.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Sent {
    int padId;
    std::string what;
    bool operator==(const Sent&) const = default;
};

void PrintTo(const Sent& sent, std::ostream* out) {
    *out << sent.padId << ':' << sent.what;
}

std::string Describe(const group::Command& command) {
    if (const auto* text = std::get_if<group::Text>(&command))
        return "text " + text->text;
    if (const auto* key = std::get_if<group::Key>(&command))
        return "key " + std::to_string(key->code) + (key->action == 2 ? " up" : "");
    if (const auto* touch = std::get_if<group::Touch>(&command))
        return "touch " + std::to_string(static_cast<int>(touch->action));
    return "other";
}

class Target final : public ReplayTarget {
public:
    void Replay(int padId, const group::Command& command) override {
        sent.Lock()->push_back({padId, Describe(command)});
    }
    void RebootPads(const std::vector<int>& padIds) override { reboots.Lock()->push_back(padIds); }
    void ResetPads(const std::vector<int>& padIds) override { resets.Lock()->push_back(padIds); }

    base::Guarded<std::vector<Sent>> sent;
    base::Guarded<std::vector<std::vector<int>>> reboots;
    base::Guarded<std::vector<std::vector<int>>> resets;
};

class DelaySendTest : public testing::Test {
protected:
    // Each device added takes the next of these delays, in seconds.
    void UseDelays(std::vector<int> delays) {
        m_delays = std::move(delays);
        m_next = 0;
        replay.SetMaxDelay(10s);
    }
    void Record(group::Command command) { replay.OnNewPackage(std::make_shared<const group::Command>(command)); }
    void Pass(std::chrono::milliseconds time) {
        now += time;
        replay.Tick();
    }

    Target target;
    std::chrono::steady_clock::time_point now{};
    DelaySend replay{target, [this] { return now; },
                     [this](int most) {
                         const int delay = m_delays.at(m_next++);
                         EXPECT_LE(delay, most);
                         return delay;
                     }};

private:
    std::vector<int> m_delays;
    size_t m_next = 0;
};

TEST_F(DelaySendTest, WithoutDelayEveryDeviceGetsEachCommandOnTheNextTickInOrder) {
    replay.AddSyncPad(7);
    replay.AddSyncPad(9);
    Record(group::Text{"一, 二"});
    Record(group::Key{1, 28});
    EXPECT_FALSE(replay.IsEmpty());
    Pass(0ms);
    EXPECT_THAT(target.sent.Snapshot(),
                ElementsAre(Sent{7, "text 一, 二"}, Sent{7, "key 28"}, Sent{9, "text 一, 二"}, Sent{9, "key 28"}));
    EXPECT_TRUE(replay.IsEmpty());
}

TEST_F(DelaySendTest, EachDeviceWaitsItsOwnDelayAndOnlyTheDevicesInTheGroupAreSent) {
    UseDelays({0, 2, 1});
    replay.AddSyncPad(1);
    replay.AddSyncPad(2);
    replay.AddSyncPad(3);
    replay.AddSyncPad(2); // keeps its delay
    Record(group::Key{0, 1});
    replay.RemoveSyncPad(3);
    Pass(0ms);
    EXPECT_THAT(target.sent.Snapshot(), ElementsAre(Sent{1, "key 1"}));

    Pass(500ms);
    UseDelays({0});
    replay.AddSyncPad(4);
    Record(group::Key{0, 2});
    Pass(1499ms);
    EXPECT_THAT(target.sent.Snapshot(), ElementsAre(Sent{1, "key 1"}, Sent{1, "key 2"}, Sent{4, "key 2"}));
    Pass(1ms);
    EXPECT_EQ(target.sent.Snapshot().back(), (Sent{2, "key 1"}));
    EXPECT_FALSE(replay.IsEmpty());
    Pass(500ms);
    EXPECT_EQ(target.sent.Snapshot().back(), (Sent{2, "key 2"}));
    EXPECT_EQ(target.sent.Snapshot().size(), 5U);
    EXPECT_TRUE(replay.IsEmpty());
}

TEST_F(DelaySendTest, RestartsAndResetsOfOneSecondBecomeOneRequestOfEachKind) {
    UseDelays({0, 0, 0});
    for (const int padId : {9, 7, 8})
        replay.AddSyncPad(padId);
    Record(group::Reboot{});
    Record(group::Reset{});
    for (int tick = 1; tick < DelaySend::kTicksPerFlush; ++tick)
        Pass(DelaySend::kTick);
    EXPECT_THAT(target.reboots.Snapshot(), IsEmpty());
    Record(group::Reboot{});
    Pass(DelaySend::kTick);
    EXPECT_THAT(target.reboots.Snapshot(), ElementsAre(ElementsAre(7, 8, 9)));
    EXPECT_THAT(target.resets.Snapshot(), ElementsAre(ElementsAre(7, 8, 9)));
    EXPECT_THAT(target.sent.Snapshot(), IsEmpty());
    for (int tick = 0; tick < DelaySend::kTicksPerFlush; ++tick)
        Pass(DelaySend::kTick);
    EXPECT_EQ(target.reboots.Lock()->size(), 1U);
}

// A device that missed a release would keep the key or the finger down; one that misses a press only misses a tap.
TEST_F(DelaySendTest, AFullQueueStillTakesEveryRelease) {
    replay.AddSyncPad(3);
    const auto move = std::make_shared<const group::Command>(group::Touch{wire::TouchAction::Move, {{1, 1}}});
    Record(group::Touch{wire::TouchAction::Down, {{1, 1}}});
    Record(group::Key{1, 30});
    for (size_t queued = 2; queued < DelaySend::kMostWaiting; ++queued)
        replay.OnNewPackage(move);
    Record(group::Touch{wire::TouchAction::Up, {}});
    Record(group::Key{2, 30});
    // A press and its release that both come once the queue is full.
    Record(group::Key{1, 31});
    Record(group::Touch{wire::TouchAction::Down, {{2, 2}}});
    Record(group::Touch{wire::TouchAction::Move, {{3, 3}}});
    Record(group::Text{"a"});
    Record(group::Touch{wire::TouchAction::Up, {}});
    Record(group::Key{2, 31});
    Pass(0ms);
    const std::vector<Sent> sent = target.sent.Snapshot();
    ASSERT_EQ(sent.size(), DelaySend::kMostWaiting + 4);
    EXPECT_THAT(std::vector(sent.begin(), sent.begin() + 2), ElementsAre(Sent{3, "touch 0"}, Sent{3, "key 30"}));
    EXPECT_THAT(std::vector(sent.end() - 4, sent.end()),
                ElementsAre(Sent{3, "touch 1"}, Sent{3, "key 30 up"}, Sent{3, "touch 1"}, Sent{3, "key 31 up"}));
}

TEST_F(DelaySendTest, TheTimerThreadStartsOnceAndStopForgetsEverything) {
    replay.AddSyncPad(5);
    replay.Start();
    replay.Start();
    Record(group::Text{"a"});
    ASSERT_TRUE(test::WaitFor([&] { return target.sent.Lock()->size() == 1; }));
    replay.Stop();
    EXPECT_FALSE(replay.IsStarted());
    Record(group::Text{"b"});
    EXPECT_TRUE(replay.IsEmpty());

    for (int round = 0; round < 20; ++round) {
        replay.AddSyncPad(5);
        replay.Start();
        Record(group::Text{"c"});
        ASSERT_TRUE(test::WaitFor([&] { return target.sent.Lock()->size() == 2U + round; }));
        replay.Stop();
    }
}

TEST(SyncSettings, DelayedControlNeedsTheServiceAndTheUser) {
    const struct {
        int delay, delayTime, exitTip, serviceSwitch;
        bool delayed;
        int maxDelay;
        bool warns;
    } cases[] = {
        {1, 5, 1, 1, true, 5, true},      {1, 5, 1, 0, false, 0, false}, {0, 5, 1, 1, false, 0, false},
        {-1, -1, -1, 1, false, 0, false}, {1, -1, 0, 1, true, 0, false}, {1, 99999, 1, 1, true, 9999, true},
    };
    for (const auto& each : cases) {
        const SyncSettings settings = ChooseSyncSettings(each.delay, each.delayTime, each.exitTip, each.serviceSwitch);
        EXPECT_EQ(settings.delayed, each.delayed) << each.delay << ' ' << each.serviceSwitch;
        EXPECT_EQ(settings.maxDelay.count(), each.maxDelay) << each.delayTime;
        EXPECT_EQ(settings.exitTip, each.warns) << each.exitTip;
    }
}

} // namespace
