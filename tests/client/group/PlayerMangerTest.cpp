#include "group/PlayerManger.h"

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

} // namespace
