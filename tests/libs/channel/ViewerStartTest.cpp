#include "channel/ViewerStart.h"

#include "support/Wait.h"

#include <gtest/gtest.h>

using namespace channel;
using namespace std::chrono_literals;

namespace {

bool Always() {
    return true;
}

} // namespace

TEST(ViewerSecrets, AreTakenFromTheMailboxAndLeaveTheRestForTheWindow) {
    MsgMgr client;
    ASSERT_TRUE(client.MapDevMemory("PAD1"));
    client.SendMsg("PAD1", to_viewer::ClipboardText{"for an earlier viewer"});
    client.SendMsg("PAD1", to_viewer::PlaySecrets{R"({"strSessionId":"s3cret","padCode":"PAD2"})"});
    client.SendMsg("PAD1", to_viewer::SetWndCnt{2});
    client.Start([](const std::string&, const to_client::Any&) {});

    PlayParamMap map{{"padCode", "PAD1"}};
    ASSERT_TRUE(TakePlaySecrets("PAD1", map, 1min, Always));
    EXPECT_EQ(map, (PlayParamMap{{"padCode", "PAD1"}, {"strSessionId", "s3cret"}}));

    const auto window = ChannelEnd::Open("PAD1", ChannelEnd::Side::Viewer);
    std::optional<MsgPackage> next;
    ASSERT_TRUE(test::WaitFor([&] { return (next = window->Read()).has_value(); }));
    EXPECT_EQ(next->payload, "2");
}

TEST(ViewerSecrets, AreGivenUpAtTheLimitOrWhenTheClientHasGone) {
    MsgMgr client;
    ASSERT_TRUE(client.MapDevMemory("PAD1"));
    client.SendMsg("PAD1", to_viewer::SetWndCnt{2});
    client.Start([](const std::string&, const to_client::Any&) {});
    PlayParamMap map{{"padCode", "PAD1"}};
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(TakePlaySecrets("PAD1", map, 100ms, Always));
    EXPECT_GE(std::chrono::steady_clock::now() - started, 100ms);

    client.SendMsg("PAD1", to_viewer::PlaySecrets{R"({"strSessionId":"s3cret"})"});
    EXPECT_FALSE(TakePlaySecrets("PAD1", map, 1h, [] { return false; }));
    EXPECT_EQ(map, (PlayParamMap{{"padCode", "PAD1"}}));

    // The one that was not waited for is still there; a broken one counts as none.
    client.SendMsg("PAD1", to_viewer::PlaySecrets{"[]"});
    EXPECT_TRUE(TakePlaySecrets("PAD1", map, 1min, Always));
    EXPECT_FALSE(TakePlaySecrets("PAD1", map, 1min, Always));
}
