#include "group/PlayerManger.h"
#include "../../libs/service/ServiceTest.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// A group none of whose devices can be played.
class NoFollowers final : public FollowerPlayers {
public:
    bool CanPlay(const PadInfo&) const override { return false; }
    void AddPlayer(const PadInfo&) override {}
    void RemovePlayer(int) override {}
    void CloseAllPlayers() override {}
    std::shared_ptr<FollowerPlayer> GetPlayer(int) const override { return nullptr; }
    Players GetPlayers() const override { return {}; }
    bool IsClosing() const override { return false; }
};

// The main window's stream ends and the window connects again: the group goes on as the user began it.
TEST(GroupRestart, AReconnectedGroupKeepsTheControlItBeganWith) {
    const struct {
        SyncSettings settings;
        bool delayed;
    } cases[] = {
        {{.delayed = true, .maxDelay = 30s, .exitTip = true}, true},
        {{}, false},
    };
    for (const auto& each : cases) {
        PlayerManger players{std::make_unique<NoFollowers>()};
        players.LoadSyncReportConfig(each.settings);
        players.EndSyncControl();
        EXPECT_FALSE(players.IsRecording());
        players.RestartSyncControl();
        EXPECT_EQ(players.IsRecording(), each.delayed);
        // Restarting a group that goes on changes nothing.
        players.RestartSyncControl();
        EXPECT_EQ(players.IsRecording(), each.delayed);
    }
}

// Followers whose players are only counted.
class CountedFollowers final : public FollowerPlayers {
public:
    explicit CountedFollowers(std::vector<int>& added) : m_added(added) {}

    bool CanPlay(const PadInfo&) const override { return true; }
    void AddPlayer(const PadInfo& pad) override { m_added.push_back(pad.padId); }
    void RemovePlayer(int) override {}
    void CloseAllPlayers() override {}
    std::shared_ptr<FollowerPlayer> GetPlayer(int) const override { return nullptr; }
    Players GetPlayers() const override { return {}; }
    bool IsClosing() const override { return false; }

private:
    std::vector<int>& m_added;
};

class GroupSessions : public ServiceTest {
protected:
    GroupSessions() { LogIn(); }

    static PadInfo Paas(int padId) {
        PadInfo pad;
        pad.padId = padId;
        pad.controlSource = kPaasSource;
        pad.sessionId = "S" + std::to_string(padId);
        return pad;
    }
};

// A platform device gets its player once its session is renewed; one that left the group meanwhile gets none.
TEST_F(GroupSessions, ADeviceThatLeftWhileItsSessionWasRenewedGetsNoPlayer) {
    std::vector<int> added;
    PlayerManger players{std::make_unique<CountedFollowers>(added)};
    players.PlayPlayer({Paas(1), Paas(2)});
    players.RemovePlayer(2);
    Drain();
    EXPECT_EQ(m_sim.Requests(endpoint::kRefreshPaasSession.path).size(), 1u);
    EXPECT_THAT(added, testing::ElementsAre(1));
}

} // namespace
