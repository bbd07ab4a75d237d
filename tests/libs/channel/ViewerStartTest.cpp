/*
 * Exercises the two ways a viewer is handed its start data: secrets that wait among a pad's
 * messages, and an argument that comes through a pipe named on the command line. The client's side
 * is a MsgMgr, which maps the pad's memory and queues messages before it is started;
 * TakePlaySecrets then merges what it finds into the play parameters. The pipe tests need no
 * MsgMgr: they write into a pipe, close the write end and read the result back.
 */
#include "channel/ViewerStart.h"

#include "support/Wait.h"

#include <gtest/gtest.h>

using namespace channel;
using namespace std::chrono_literals;

namespace {

// Stands for a client that is still there, so that a wait can end by the secrets or the time limit
// alone.
bool Always() {
    return true;
}

} // namespace

TEST(ViewerSecrets, AreTakenFromTheMailboxAndLeaveTheRestForTheWindow) {
    MsgMgr client;
    ASSERT_TRUE(client.MapDevMemory("PAD1"));
    // The secrets lie between two other messages. The text before them is dropped while they are
    // looked for; the window count after them has to stay.
    client.SendMsg("PAD1", to_viewer::ClipboardText{"for an earlier viewer"});
    client.SendMsg("PAD1", to_viewer::PlaySecrets{R"({"strSessionId":"s3cret","padCode":"PAD2"})"});
    client.SendMsg("PAD1", to_viewer::SetWndCnt{2});
    client.Start([](const std::string&, const to_client::Any&) {});

    // The secrets carry a padCode of their own, PAD2. The entry already in the map wins, so
    // strSessionId is all that is added.
    PlayParamMap map{{"padCode", "PAD1"}};
    ASSERT_TRUE(TakePlaySecrets("PAD1", map, 1min, Always));
    EXPECT_EQ(map, (PlayParamMap{{"padCode", "PAD1"}, {"strSessionId", "s3cret"}}));

    const auto window = ChannelEnd::Open("PAD1", ChannelEnd::Side::Viewer);
    std::optional<MsgPackage> next;
    // Read gives nothing while no message is ready, hence the polling. The first one to come must
    // be the count, "2", not the clipboard text.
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
    // Just the lower bound is checked; an upper one would depend on how busy the machine is.
    EXPECT_GE(std::chrono::steady_clock::now() - started, 100ms);

    client.SendMsg("PAD1", to_viewer::PlaySecrets{R"({"strSessionId":"s3cret"})"});
    // The secrets are queued this time, but the check says that the client has gone. The limit of
    // an hour would hang the test if the check were not asked.
    EXPECT_FALSE(TakePlaySecrets("PAD1", map, 1h, [] { return false; }));
    EXPECT_EQ(map, (PlayParamMap{{"padCode", "PAD1"}}));

    // The one that was not waited for is still there; a broken one counts as none.
    client.SendMsg("PAD1", to_viewer::PlaySecrets{"[]"});
    EXPECT_TRUE(TakePlaySecrets("PAD1", map, 1min, Always));
    EXPECT_FALSE(TakePlaySecrets("PAD1", map, 1min, Always));
}

TEST(StandbyViewer, NamesItsPipeOnlyInAWellFormedOption) {
    // Zero is refused because it would be the null handle, which already means "no pipe". "12x"
    // has a tail after its digits, and the number of twenty digits does not fit in 64 bits.
    const std::pair<std::vector<std::string>, HANDLE> cases[] = {
        {{"--standby=1234"}, ULongToHandle(1234)},
        {{R"({"padCode":"PAD1"})", "--standby=8"}, ULongToHandle(8)},
        {{R"({"padCode":"PAD1"})"}, nullptr},
        {{"--standby="}, nullptr},
        {{"--standby=0"}, nullptr},
        {{"--standby=12x"}, nullptr},
        {{"--standby=99999999999999999999"}, nullptr},
    };
    for (const auto& [arguments, pipe] : cases)
        EXPECT_EQ(StandbyPipe(arguments), pipe) << arguments.back();
}

TEST(StandbyViewer, TakesTheWholeArgumentOrNothingWhenTheClientHasGone) {
    for (const std::string& argument : {std::string(R"({"padCode":"PAD1"})"), std::string(10000, 'x'), std::string()}) {
        HANDLE reader = nullptr;
        HANDLE writer = nullptr;
        // Writer and reader share this thread, so the buffer must hold the longest argument, 10000
        // bytes; otherwise WriteFile would block with nobody reading.
        ASSERT_TRUE(CreatePipe(&reader, &writer, nullptr, 64 * 1024));
        const base::UniqueHandle ownReader(reader);
        DWORD written = 0;
        ASSERT_TRUE(WriteFile(writer, argument.data(), static_cast<DWORD>(argument.size()), &written, nullptr));
        // This is the last write handle. Closing it lets the reader see the end of the data; an
        // end without any data means that no argument was sent.
        CloseHandle(writer);
        const auto taken = AwaitArgument(reader);
        if (argument.empty())
            EXPECT_FALSE(taken);
        else
            EXPECT_EQ(taken, argument);
    }
}
