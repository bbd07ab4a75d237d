/*
 * Plays a stream over loopback from a device that misbehaves, and checks what the viewer is shown
 * and told. A simulated phone is steered into its faults by JSON events, while a scripted device
 * or a bare listener sends packets prepared beforehand. A Watcher holds the player and records its
 * callbacks, so a test starts it, provokes the fault and then waits, with a time limit, for a
 * frame, an event or an end code. A start() that returns 0 means no more than that the connection
 * was opened: a refusal or a fault after that arrives through onDisconnected.
 */
#include "Watcher.h"
#include "base/BinaryText.h"
#include "base/Json.h"
#include "stream/wire/Codes.h"
#include "support/ResourceUse.h"

#include <algorithm>
#include <atomic>
#include <random>

using test::Steer;
using test::WaitFor;
using test::WaitForInput;
using testing::ElementsAre;
using wire::Encode;

namespace {

// Answers every connection with the same packets, and then says nothing.
class ScriptedDevice {
public:
    explicit ScriptedDevice(std::vector<wire::Bytes> packets)
        : m_listener([this, packets = std::move(packets)](net::Socket socket) {
              // The link takes over the socket, so it has to outlive this handler: as a local
              // variable it would end here and take the connection with it. A list also leaves
              // earlier links where they are when another connection is added.
              net::Link& link = m_links.emplace_back(std::move(socket));
              for (const wire::Bytes& packet : packets)
                  link.Send(packet);
          }) {}

    int Port() const { return m_listener.Port(); }

private:
    // Declared before the listener, so that the list exists before the first connection can arrive
    // and is destroyed only after the listener that fills it.
    std::list<net::Link> m_links;
    sim::Listener m_listener;
};

// One picture with every pixel zero, from an encoder made for this call alone, so it depends on no
// earlier frame.
wire::VideoFrame PlainKeyFrame(int width, int height) {
    const std::vector<sim::Color> pixels(static_cast<std::size_t>(width) * height);
    return sim::VideoEncoder({.width = width, .height = height, .frameRate = 1, .bitRate = 100}).Encode(pixels, true);
}

} // namespace

TEST(StreamFaults, ADamagedFrameIsNotShownAndAKeyFrameIsAskedFor) {
    sim::Phone phone("PAD0001");
    VideoLevel video = kSmallVideo;
    video.keyFrameInterval = 0;
    Watcher watcher(phone, video);
    ASSERT_TRUE(watcher.Play());

    Steer(phone, R"({"kind": "corrupt"})");
    WaitForInput(phone, "keyFrame");
    ASSERT_TRUE(watcher.display.WaitForFrames(3));
    // Stopped first, so that no frame comes between the two readings below.
    watcher.player.stop();
    // The picture carries the number the phone gave it, and the display counts what it was shown.
    // Without loss the two are equal; if frame 2 is dropped and 1, 3 and 4 are shown, the picture
    // reads 4 and the count is 3.
    EXPECT_GT(watcher.display.Read().value().frameNumber, watcher.display.Frames());
    EXPECT_EQ(phone.Input("keyFrame").size(), 1U);
    EXPECT_THAT(watcher.Events(1), ElementsAre("connected"));
}

TEST(StreamFaults, EachBreakEndsTheStreamWithItsCode) {
    const std::pair<const char*, int> cases[] = {
        {R"({"kind": "garbage"})", wire::code::kMalformed},
        {R"({"kind": "cut"})", wire::code::kConnectionLost},
        {R"({"kind": "disconnect", "code": 196613})", 196613},
        {R"({"kind": "stall"})", wire::code::kPeerSilent},
    };
    // One phone serves all the cases, so each case after the first also shows that it takes a new
    // viewer after the previous break.
    sim::Phone phone("PAD0001");
    for (const auto& [event, code] : cases) {
        Watcher watcher(phone);
        ASSERT_TRUE(watcher.Play());
        Steer(phone, event);
        EXPECT_EQ(watcher.EndCode(), code) << event;
        EXPECT_FALSE(watcher.source->isOnline());
    }
}

TEST(StreamFaults, APhoneRefusesItsNextConnectionsWithTheCodeItIsGivenAndThenLetsThemIn) {
    sim::Phone phone("PAD0001");
    Steer(phone, R"({"kind": "refuse", "code": 196612, "count": 2})");
    for (int refused = 0; refused < 2; ++refused) {
        Watcher watcher(phone);
        // The refusal comes after the connection is open, so the start itself succeeds and the
        // code is read from the end of the stream.
        ASSERT_EQ(watcher.player.start(), 0);
        EXPECT_EQ(watcher.EndCode(), 196612) << refused;
    }
    // The temporary Watcher lives to the end of this statement, and its destructor stops the
    // player, so nobody is connected when the next steps begin.
    EXPECT_TRUE(Watcher(phone).Play());

    Steer(phone, R"({"kind": "refuse", "code": 196611, "count": 5})");
    // A count of 0 withdraws the five refusals just ordered, so the next viewer is let in at once.
    Steer(phone, R"({"kind": "refuse", "count": 0})");
    EXPECT_TRUE(Watcher(phone).Play());
    // Four connections were made, two refused and two admitted: refused ones leave no login entry.
    EXPECT_EQ(phone.Input("login").size(), 2U);
    // Code 0 cannot serve as a refusal, and Apply reports such an event as not accepted.
    EXPECT_FALSE(phone.Apply(base::JsonObject({{"kind", "refuse"}, {"code", 0}})));
}

TEST(StreamFaults, ADeviceThatTalksNonsenseLosesItsConnection) {
    const wire::Bytes welcome = Encode(wire::Welcome{1});
    // In order: a frame before the welcome, a second welcome, a rotation outside 0 to 3, a picture
    // 16 rows taller than the limit, and a device that never sends its welcome. An empty packet
    // list still accepts the connection, so that last case ends by the player's own time limit.
    const std::pair<std::vector<wire::Bytes>, int> cases[] = {
        {{Encode(PlainKeyFrame(16, 16))}, wire::code::kMalformed},
        {{welcome, welcome}, wire::code::kMalformed},
        {{welcome, Encode(wire::Rotation{4})}, wire::code::kMalformed},
        {{welcome, Encode(PlainKeyFrame(16, wire::kMaxPictureSide + 16))}, wire::code::kUnsupportedPicture},
        {{}, wire::code::kHandshakeTimeout},
    };
    for (const auto& [packets, code] : cases) {
        const ScriptedDevice device(packets);
        Watcher watcher(device.Port(), "PAD0001");
        ASSERT_EQ(watcher.player.start(), 0);
        EXPECT_EQ(watcher.EndCode(), code);
        EXPECT_EQ(watcher.display.Frames(), 0U);
    }
}

TEST(StreamFaults, AStreamMayChangeToH265) {
    // 64 x 128, red above blue.
    const std::string picture =
        base::FromHex("0000000140010c01ffff03700000030090000003000003001e9280900000000142010103700000030090000003000003"
                      "001ea02080816592a4932b80400000fa0000138802000000014401c171a112000000012801af04783c8771fe526ffffd"
                      "e53f65fafac996896610edb3ffa4e3a47f46447ffef38c32b94863e0")
            .value();
    // The first picture comes from the simulator's encoder and the second is H265, so the decoder
    // has to be changed within a running stream, along with the picture size, from 16 x 16 to 64 x
    // 128.
    const ScriptedDevice device(
        {Encode(wire::Welcome{1}), Encode(PlainKeyFrame(16, 16)),
         Encode(wire::VideoFrame{wire::VideoCodec::H265, 1, {picture.begin(), picture.end()}})});
    Watcher watcher(device.Port(), "PAD0001");
    ASSERT_EQ(watcher.player.start(), 0);

    ASSERT_TRUE(WaitFor([&] { return watcher.display.Frames() == 2; }));
    // Both points are about 10 rows from an edge, in the middle column and far from the border
    // between the colours. The distances allow for what lossy coding does to a colour.
    EXPECT_LE(sim::ColorDistance(watcher.display.At(32, 10), 0xFFFF0000), 8);
    EXPECT_LE(sim::ColorDistance(watcher.display.At(32, 118), 0xFF0000FF), 16);
}

TEST(StreamFaults, ScrambledFramesLeaveTheDecoderAbleToGoOn) {
    sim::Screen screen(64, 112);
    sim::VideoEncoder encoder({.width = 64, .height = 112, .frameRate = 30, .bitRate = 60});
    // Left at its default seed, so every run damages the same bytes in the same way.
    std::minstd_rand random;
    std::vector<wire::Bytes> packets{Encode(wire::Welcome{1})};
    for (std::uint16_t number = 0; number < 150; ++number) {
        wire::VideoFrame frame = encoder.Encode(screen.Render({"PAD0001"}, number), number % 3 == 0);
        // Behind the parameter sets, which could otherwise ask for a picture that ends the stream.
        const std::size_t half = frame.data.size() / 2;
        // The index stays within the second half: with 101 bytes, half is 50 and the index runs
        // from 50 to 99.
        frame.data[half + random() % half] = static_cast<std::uint8_t>(random());
        packets.push_back(Encode(frame));
    }
    // A key frame of a size not used before. The display can take on 32 x 48 only if this frame
    // was decoded, after all the damaged ones.
    packets.push_back(Encode(PlainKeyFrame(32, 48)));
    const ScriptedDevice device(packets);
    Watcher watcher(device.Port(), "PAD0001");
    ASSERT_EQ(watcher.player.start(), 0);
    EXPECT_TRUE(WaitFor([&] { return watcher.display.Size() == std::pair(32, 48); }));
}

TEST(StreamFaults, ABrokenConnectionIsRestoredWithItsSettingsButNotForEver) {
    sim::Phone phone("PAD0001");
    Watcher watcher(phone);
    watcher.source->setReconnectable(true);
    watcher.source->setKeyboardParams(4, 0);
    ASSERT_TRUE(watcher.Play());

    Steer(phone, R"({"kind": "cut"})");
    // The first keyboardParams entry belongs to the first connection. The second can come only
    // from the player repeating the setting by itself, since the test sets it once.
    WaitForInput(phone, "keyboardParams", 2);
    ASSERT_TRUE(watcher.display.WaitForFrames());
    Steer(phone, R"({"kind": "transport", "transport": 1, "up": false})");
    EXPECT_EQ(watcher.EndCode(), wire::code::kConnectionLost);
    // The attempts are counted across the whole stream: the success after "reconnecting 1" does
    // not reset the count, so the next loss begins at 2, and after 3 the player gives up.
    EXPECT_THAT(watcher.Events(6), ElementsAre("connected", "reconnecting 1", "connected", "reconnecting 2",
                                               "reconnecting 3", "disconnected"));

    // With the port closed a fresh start fails directly, by its return value, and does not go
    // through the reconnecting steps.
    EXPECT_EQ(watcher.player.start(), wire::code::kUnreachable);
    Steer(phone, R"({"kind": "transport", "transport": 1, "up": true})");
    EXPECT_TRUE(watcher.Play());
}

TEST(StreamFaults, AStartThatWaitsForAFullListenQueueEndsAtOnceWhenCancelledOrStopped) {
    using namespace std::chrono_literals;
    sim::Phone phone("PAD0001");
    Steer(phone, R"({"kind": "transport", "transport": 1, "state": "full"})");
    for (const bool byToken : {true, false}) {
        Watcher watcher(phone);
        std::stop_source cancel;
        std::atomic<bool> opened = false;
        constexpr int kUnderWay = -1;
        // Holds -1 until start() returns, which tells a start still waiting from one that ended
        // with 0 or an error code.
        std::atomic<int> result = kUnderWay;
        std::jthread starting([&] { result = watcher.player.start(cancel.get_token(), [&] { opened = true; }); });
        // The phone's first packet goes unanswered: the start waits, as it would for a lost one.
        EXPECT_FALSE(WaitFor([&] { return result != kUnderWay; }, 500ms));

        const auto asked = std::chrono::steady_clock::now();
        if (byToken)
            cancel.request_stop();
        else
            watcher.player.stop();
        // The result is read only after the join, when start() has surely returned; the time
        // measured covers its whole way out.
        starting.join();
        EXPECT_LT(std::chrono::steady_clock::now() - asked, 1s) << byToken;
        EXPECT_EQ(result, wire::code::kUnreachable);
        EXPECT_FALSE(opened);
        // A connection that never opened has no end to report, so neither "connected" nor
        // "disconnected" may appear.
        EXPECT_THAT(watcher.Events(0), testing::IsEmpty());
    }
}

TEST(StreamFaults, AStalledDeviceBlocksNoSenderAndLosesNoRelease) {
    sim::Phone phone("PAD0001");
    Watcher watcher(phone);
    ASSERT_TRUE(watcher.Play());
    Steer(phone, R"({"kind": "stall"})");

    const wire::Bytes cameraFrame(200'000);
    unsigned accepted = 0;
    // The phone reads nothing, so the frames pile up until one is refused. The loop depends on
    // that limit to end.
    while (watcher.source->sendVideo(0, cameraFrame) == stream::kOk)
        ++accepted;
    const wire::TouchPoint point[] = {{1, 1}};
    EXPECT_EQ(watcher.source->sendPicture(wire::Bytes(4'000'000)), stream::kOk);
    // With the queue congested, a move is turned down, while the release, the key and even the
    // large picture are still taken: losing a release would leave the finger down on the phone.
    EXPECT_EQ(watcher.source->sendTouchEvent(wire::TouchAction::Move, point), stream::kCongested);
    EXPECT_EQ(watcher.source->sendTouchEvent(wire::TouchAction::Up, {}), stream::kOk);
    EXPECT_EQ(watcher.source->sendKeyEvent(2, 30), stream::kOk);

    Steer(phone, R"({"kind": "stall", "on": false})");
    // The key was sent last, so once it has arrived everything accepted before it has too, and the
    // counts below are final. The one touch is the release.
    WaitForInput(phone, "key");
    EXPECT_EQ(phone.Input("video").size(), accepted);
    EXPECT_EQ(phone.Input("touch").size(), 1U);
}

TEST(StreamFaults, ACallbackMayStopItsOwnPlayer) {
    struct Quitter : Watcher {
        using Watcher::Watcher;
        void onConnected() override {
            // Called from within the callback, so stop() has to return without waiting for that
            // callback to finish. The event is noted afterwards, which makes Events(1) wait until
            // stop() has returned.
            player.stop();
            Watcher::onConnected();
        }
    };
    sim::Phone phone("PAD0001");
    Quitter quitter(phone);
    ASSERT_EQ(quitter.player.start(), 0);
    quitter.Events(1);
    // Well within the phone's silence limit: it has to learn of the end, even though its sends meet it first.
    EXPECT_TRUE(WaitFor([&] { return phone.ViewerCount() == 0; }, std::chrono::seconds(5)));
    // Stopping again must do no harm, and a stop the viewer asked for is not reported as
    // "disconnected".
    quitter.player.stop();
    EXPECT_THAT(quitter.Events(1), ElementsAre("connected"));
}

TEST(StreamFaults, StoppingAmidFrames500TimesLeavesNothingBehind) {
    // A device that is always ahead, so that a stop meets the decoder at work.
    sim::Screen screen(144, 256);
    sim::VideoEncoder encoder({.width = 144, .height = 256, .frameRate = 30, .bitRate = 200});
    wire::Bytes stream = Encode(wire::Welcome{1});
    for (std::uint16_t number = 0; number < 60; ++number) {
        const auto frame = encoder.Encode(screen.Render({.padCode = "PAD0001", .motion = true}, number), false);
        std::ranges::copy(Encode(frame), std::back_inserter(stream));
    }
    // Declared before the listener, whose handler fills it, so it outlives the handler. Each new
    // connection replaces the link of the round before.
    std::optional<net::Link> link;
    std::atomic<unsigned> connections = 0;
    std::atomic<std::size_t> unsent = 0;
    const sim::Listener device([&](net::Socket socket) {
        link.emplace(std::move(socket)).Send(stream);
        unsent = link->Backlog();
        ++connections;
    });

    // What a round that saw too few frames had met.
    const auto account = [&](Watcher& watcher, unsigned connected) {
        std::string text =
            base::Format("%llu frames, %u connections taken, %zu of %zu bytes left unsent; the player said",
                         static_cast<unsigned long long>(watcher.display.Frames()), connections - connected,
                         unsent.load(), stream.size());
        for (const std::string& event : watcher.Events(0))
            text += " " + event;
        // EndCode() waits for a code, so it is asked only when the stream has really ended;
        // otherwise a failing round would wait out another time limit.
        if (std::ranges::count(watcher.Events(0), "disconnected"))
            text += base::Format(" (%d)", watcher.EndCode());
        return text;
    };
    const auto playAndStop = [&](unsigned times) {
        for (unsigned round = 0; round < times; ++round) {
            const unsigned connected = connections;
            Watcher watcher(device.Port(), "PAD0001");
            ASSERT_EQ(watcher.player.start(), 0);
            // Counted from the round's start: the device's 60 frames may all be shown before the wait begins.
            const unsigned wanted = round % 4;
            ASSERT_TRUE(WaitFor([&] { return watcher.display.Frames() >= wanted; }))
                << "round " << round << ": " << account(watcher, connected);
            watcher.player.stop();
            ASSERT_THAT(watcher.Events(0), testing::Not(testing::Contains("disconnected")));
        }
    };
    // Warm-up rounds: what is allocated once and then kept must be in the first measurement, or it
    // would pass for a leak.
    playAndStop(20);
    const auto before = test::ResourceUse::Now();
    playAndStop(500);
    const auto after = test::ResourceUse::Now();

    EXPECT_EQ(after.threads, before.threads);
    // The margins are far below one leak per round: 500 lost handles would exceed the 10 allowed,
    // and 4,000 bytes over 500 rounds is 8 bytes each.
    EXPECT_LE(after.kernelHandles, before.kernelHandles + 10);
    EXPECT_LE(after.heapBytes, before.heapBytes + 4'000);
}

TEST(StreamFaults, AHostNameIsResolvedAndABadOneFails) {
    const ScriptedDevice device({});
    const auto connects = [&](const std::string& host) {
        return static_cast<bool>(
            net::Connect(host, static_cast<std::uint16_t>(device.Port()), std::chrono::seconds(5), {}));
    };
    EXPECT_TRUE(connects("localhost"));
    // The top-level name "invalid" is reserved and never resolves.
    EXPECT_FALSE(connects("no-such-phone.invalid"));
    EXPECT_FALSE(connects(""));
}
