/*
 * Tests the client's MsgMgr against viewer ends that the test plays itself. Messages to a viewer
 * go through m_client.SendMsg and are polled out with NextPayload; messages from a viewer are
 * queued with Send, pushed on by WaitHeard and recorded in m_heard by the client's callback. A
 * viewer's end makes progress only while the test polls it, which is how a frozen viewer is
 * imitated.
 */
#include "channel/MsgMgr.h"

#include "support/Wait.h"

#include <gtest/gtest.h>

using namespace channel;

namespace {

class ChannelClient : public testing::Test {
protected:
    ChannelClient() {
        // Messages are encoded again so that they can be compared as records. Encode leaves the
        // sender empty, so the code that the client reports is put there.
        m_client.Start([this](const std::string& padCode, const to_client::Any& message) {
            MsgPackage record = Encode(message);
            record.sender = padCode;
            m_heard.Lock()->push_back(record);
        });
    }

    // The client maps the memory first, for the viewer's end to open. Mapping a code that is
    // already mapped succeeds too.
    std::unique_ptr<ChannelEnd> OpenViewer(const std::string& padCode) {
        EXPECT_TRUE(m_client.MapDevMemory(padCode));
        return ChannelEnd::Open(padCode, ChannelEnd::Side::Viewer);
    }

    bool WaitHeard(size_t count, ChannelEnd& viewer) {
        // Each poll also lets the viewer write what it has queued, without which later messages
        // would not leave it.
        return test::WaitFor([&] { return viewer.WriteNext() && m_heard.Lock()->size() == count; });
    }

    static std::string NextPayload(ChannelEnd& viewer) {
        std::optional<MsgPackage> record;
        // On a timeout a readable text is returned, so the empty record is not dereferenced.
        return test::WaitFor([&] { return (record = viewer.Read()).has_value(); }) ? record->payload : "nothing came";
    }

    // Declared before m_client and so destroyed after it, since the callback may use the list for
    // as long as the client lives.
    base::Guarded<std::vector<MsgPackage>> m_heard;
    MsgMgr m_client;
};

} // namespace

TEST_F(ChannelClient, CarriesMessagesInOrderAndDropsAnOversizedOneAlone) {
    ASSERT_TRUE(m_client.MapDevMemory("PAD1"));
    const std::string largest(kMaxPayloadSize, 'x');
    // Sent before a viewer exists, so the client has to hold them. The second is one byte over the
    // limit and must vanish without taking its neighbours along.
    for (const std::string& text : {std::string("first"), largest + 'x', largest, std::string("last")})
        m_client.SendMsg("PAD1", to_viewer::ClipboardText{text});

    const auto viewer = OpenViewer("PAD1");
    EXPECT_EQ(NextPayload(*viewer), "first");
    // EXPECT_TRUE keeps a failure from printing the whole payload.
    EXPECT_TRUE(NextPayload(*viewer) == largest);
    EXPECT_EQ(NextPayload(*viewer), "last");

    viewer->Send(Encode(to_client::WndCreate{7}));
    // The client cannot decode this record; the Reboot behind it must still arrive.
    viewer->Send({4, "", "too short"});
    viewer->Send(Encode(to_client::Reboot{8}));
    ASSERT_TRUE(WaitHeard(2, *viewer));
    EXPECT_EQ(m_heard.Snapshot(), (std::vector<MsgPackage>{{2, "PAD1", "7"}, {26, "PAD1", "8"}}));
}

TEST_F(ChannelClient, NamesTheMailboxAndNotTheClaimedSender) {
    const auto viewer = OpenViewer("PAD1");
    // Writes straight into PAD1's mailbox under another sender's name. The client must go by the
    // mailbox it read from.
    ASSERT_TRUE(MWriteMemory("PAD1_tesr").WriteData({13, "PAD2", ""}));
    ASSERT_TRUE(WaitHeard(1, *viewer));
    EXPECT_EQ(m_heard.Snapshot()[0].sender, "PAD1");
}

TEST_F(ChannelClient, GivesUpOnAFrozenViewerButNotOnAStartingOne) {
    const auto starting = OpenViewer("STARTING");
    const auto frozen = OpenViewer("FROZEN");
    // The only difference between the two: neither reads, but this one has sent something. Silence
    // counts against a viewer only then.
    frozen->Send(Encode(to_client::WndCreate{1}));
    for (const char* padCode : {"STARTING", "FROZEN"}) {
        m_client.SendMsg(padCode, to_viewer::SetWndCnt{1});
        // A mailbox holds one record, so the second message has to wait for the first to be taken.
        m_client.SendMsg(padCode, to_viewer::SetWndCnt{2});
    }
    EXPECT_TRUE(test::WaitFor([&] { return !m_client.HasDevMemory("FROZEN"); }));
    EXPECT_EQ(m_client.GetDevMemoryCount(), 1);
    EXPECT_EQ(NextPayload(*starting), "1");
    EXPECT_EQ(NextPayload(*starting), "2");
}

TEST_F(ChannelClient, DeliversWhatWasSentBeforeARemoval) {
    const auto viewer = OpenViewer("PAD1");
    m_client.SendMsg("PAD1", to_viewer::NextPadInfo{"PAD2"});
    m_client.SendMsg("PAD1", to_viewer::SwitchDev{"{}"});
    EXPECT_TRUE(m_client.RemoveMemoryMap("PAD1"));
    EXPECT_FALSE(m_client.RemoveMemoryMap("PAD1"));
    EXPECT_FALSE(m_client.HasDevMemory("PAD1"));

    // The removal already shows in HasDevMemory, yet what was queued before it still arrives, in
    // order.
    EXPECT_EQ(NextPayload(*viewer), "PAD2");
    EXPECT_EQ(NextPayload(*viewer), "{}");
    // The viewer's answer is still heard after the removal.
    viewer->Send(Encode(to_client::RemoveMemoryMap{}));
    EXPECT_TRUE(WaitHeard(1, *viewer));
}

TEST_F(ChannelClient, RefusesACodeThatTheSenderFieldCannotHold) {
    // The sender's field has 20 bytes including the terminating zero, so 19 characters are the
    // most it holds.
    EXPECT_FALSE(m_client.MapDevMemory(std::string(20, 'P')));
    EXPECT_TRUE(m_client.MapDevMemory(std::string(19, 'P')));
}
