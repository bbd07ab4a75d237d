/*
 * Plays streams from simulated phones over loopback and checks the ordinary behaviour of the
 * player and its data source: picture, rotation, input, quality levels, pausing, login and
 * logging. A Watcher logs in to a phone and records callbacks, while the phone records the input
 * it receives as JSON. Both work in the background, so a test waits for the last expected effect
 * before it compares anything. Settings made on the source before the start are kept and take
 * effect once it is connected.
 */
#include "Watcher.h"
#include "base/Files.h"
#include "base/Json.h"
#include "stream/KXRuntime.h"
#include "stream/wire/Codes.h"
#include "support/TempFolder.h"

using test::Steer;
using test::WaitFor;
using test::WaitForInput;
using testing::ElementsAre;

TEST(Stream, ThePictureIsUprightInTrueColoursAndKeepsMoving) {
    sim::Phone phone("PAD0001");
    Watcher watcher(phone, {.width = 720, .height = 1280, .frameRate = 30, .bitRate = 4096});
    ASSERT_TRUE(watcher.Play());

    EXPECT_EQ(watcher.display.Size(), std::pair(720, 1280));
    EXPECT_EQ(watcher.source->currentControlMode(), 1);
    const sim::ScreenReading first = watcher.display.Read().value();
    EXPECT_EQ(first.quarterTurns, 0);
    EXPECT_LE(sim::ColorDistance(first.markerColor, sim::kMarkerColor), 6);

    ASSERT_TRUE(watcher.display.WaitForFrames(3));
    watcher.player.stop();
    // With the player stopped, both values stand still. The number painted into the picture equals
    // the count of frames shown only if none was lost on the way.
    EXPECT_EQ(watcher.display.Read().value().frameNumber, watcher.display.Frames());
    EXPECT_TRUE(WaitFor([&] { return phone.ViewerCount() == 0; }));
    EXPECT_THAT(watcher.Events(1), ElementsAre("connected"));
}

TEST(Stream, ATurnedScreenStaysPortraitAndEveryDisplayIsTold) {
    sim::Phone phone("PAD0001");
    test::PhoneDisplay second;
    Watcher watcher(phone);
    ASSERT_TRUE(watcher.Play());
    for (const int rotation : {1, 2, 3}) {
        Steer(phone, base::Format(R"({"kind": "rotate", "rotation": %d})", rotation));
        ASSERT_TRUE(WaitFor([&] { return watcher.display.Rotation() == rotation; }) && watcher.display.WaitForFrames());
        EXPECT_EQ(watcher.display.Read().value().quarterTurns, rotation);
        // The size stays 288 x 512 even for quarter turns: the rotation is passed on beside the
        // picture and does not swap width and height.
        EXPECT_EQ(watcher.display.Size(), std::pair(288, 512));
    }

    watcher.player.changeDisplay(&second);
    // Read after changeDisplay() has returned; from then on the old display may not receive a
    // single frame, which the comparison below confirms once the new one has had three.
    const auto framesOfFirst = watcher.display.Frames();
    ASSERT_TRUE(second.WaitForFrames(3));
    // The new display was not there when the phone turned, so the player has to tell it the
    // current rotation when it takes over.
    EXPECT_EQ(second.Rotation(), 3);
    EXPECT_EQ(watcher.display.Frames(), framesOfFirst);
}

TEST(Stream, EverySendersValuesArriveInOrder) {
    sim::Phone phone("PAD0001");
    Watcher watcher(phone);
    KXDataSource& source = *watcher.source;
    // Offline, an input is refused and lost, whereas a setting is kept: the key event is missing
    // from the phone's list below, and keyboardParams stands right after the login and the level.
    EXPECT_EQ(source.sendKeyEvent(1, 30), stream::kOffline);
    EXPECT_EQ(source.setKeyboardParams(4, 0), stream::kOk);
    ASSERT_TRUE(watcher.Play());

    const wire::TouchPoint points[] = {{40, 400, 1}, {200, 401, 0}};
    const std::uint8_t data[] = {1, 2, 255};
    // Eleven points are too many for one touch event, and a picture of kMaxPayload bytes is too
    // large as well. Both are turned down before sending, so neither shows up at the phone.
    EXPECT_EQ(source.sendTouchEvent({}, std::vector<wire::TouchPoint>(11)), stream::kInvalidArgument);
    EXPECT_EQ(source.sendPicture(wire::Bytes(wire::kMaxPayload)), stream::kInvalidArgument);
    // The elements of a braced list are evaluated from left to right, so the calls are made in
    // just the order in which the phone is expected to list them.
    EXPECT_THAT(
        (std::vector{source.sendTouchEvent(wire::TouchAction::Down, points),
                     source.sendTouchEvent(wire::TouchAction::Up, {}), source.sendKeyEvent(1, 30),
                     source.sendInputString("你好"), source.copyToRemote("a\r\nb"),
                     source.sendInputLocation({116.5, 39.25, 3, 4, 5, 6, 7, 8}, "x"),
                     source.sendInputAccelerometer(1.5, -2, 3), source.sendAudio(1, data), source.sendVideo(2, data),
                     source.sendPicture(data), source.sendKeyboardSwitch(1), source.sendInputEmpty("a"),
                     source.sendSdkInformation("{}"), source.screenCast(1), source.sendControlGrant(true)}),
        testing::Each(stream::kOk));

    // The grant is sent last, so its arrival means that the whole list is complete.
    WaitForInput(phone, "grant");
    EXPECT_EQ(phone.Input(), base::ParseJson(R"([
        {"kind": "login", "transport": 1, "userId": 7},
        {"kind": "level", "level": 1, "automatic": false, "codec": 2, "width": 288, "height": 512, "frameRate": 30,
         "bitRate": 1000},
        {"kind": "keyboardParams", "mode": 4, "flags": 0},
        {"kind": "touch", "action": 0, "points": [[40, 400], [200, 401]]},
        {"kind": "touch", "action": 1, "points": []},
        {"kind": "key", "action": 1, "code": 30},
        {"kind": "text", "text": "你好"},
        {"kind": "clipboard", "text": "a\r\nb"},
        {"kind": "location", "values": [116.5, 39.25, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0], "text": "x"},
        {"kind": "accelerometer", "x": 1.5, "y": -2.0, "z": 3.0},
        {"kind": "audio", "type": 1, "length": 3, "head": [1, 2, 255]},
        {"kind": "video", "type": 2, "length": 3, "head": [1, 2, 255]},
        {"kind": "picture", "type": 0, "length": 3, "head": [1, 2, 255]},
        {"kind": "keyboard", "value": 1},
        {"kind": "empty", "text": "a"},
        {"kind": "sdk", "text": "{}"},
        {"kind": "screenCast", "value": 1},
        {"kind": "grant", "value": 1}])")
                                 .value());
    EXPECT_TRUE(WaitFor([&] { return sim::ColorDistance(watcher.display.At(40, 400), 0xFFFFFFFF) < 16; }))
        << "the touch is drawn where it landed";
}

TEST(Stream, AnAnswerToAPasteTellsWhenThatPasteWasSent) {
    sim::Phone phone("PAD0001");
    Watcher watcher(phone);
    ASSERT_TRUE(watcher.Play());
    // Unasked, it is for no paste; the phone answers so from now on.
    Steer(phone, R"({"kind": "copyResult", "result": 5})");
    EXPECT_EQ(watcher.Pasted(1)[0], std::pair(5, stream::PasteTime{}));
    const stream::PasteTime before = stream::PasteClock::now();
    ASSERT_EQ(watcher.source->copyToRemote("a"), stream::kOk);
    const stream::PasteTime after = stream::PasteClock::now();

    const auto answers = watcher.Pasted(2);
    // The result is still 5, the one set by the steering event above; the send time is what tells
    // this answer from the unasked one.
    EXPECT_EQ(answers[1].first, 5);
    // The source takes the time itself during copyToRemote(), so it can only be checked as lying
    // between the two readings around the call.
    EXPECT_GE(answers[1].second, before);
    EXPECT_LE(answers[1].second, after);
}

TEST(Stream, TheLevelFollowsTheUserOrTheDelay) {
    sim::Phone phone("PAD0001");
    Watcher watcher(phone);
    // Levels are numbered from 1 in this order: 1 is 288 wide and 2 is 144 wide, so 3 is out of
    // range. The width shown therefore tells which level is in use.
    const VideoLevel levels[] = {kSmallVideo, {.width = 144, .height = 256, .frameRate = 30, .bitRate = 128}};
    const auto showsWidth = [&](int width) { return WaitFor([&] { return watcher.display.Size().first == width; }); };
    const auto report = [&](int delay, int times) {
        while (times-- > 0)
            Steer(phone, base::Format(R"({"kind": "delay", "delay": %d})", delay));
    };
    ASSERT_EQ(watcher.source->setVideoLevels(levels), stream::kOk);
    EXPECT_EQ(watcher.source->setVideoLevel(3), stream::kInvalidArgument);
    watcher.source->setVideoLevel(2);
    ASSERT_TRUE(watcher.Play());
    EXPECT_EQ(watcher.display.Size(), std::pair(144, 256));

    watcher.source->setAutoControlVideoQuality(true);
    // Level 0 names no entry of the list. With automatic control on, the stream goes back to level
    // 1 and from here on follows the delay.
    watcher.source->setVideoLevel(0);
    EXPECT_TRUE(showsWidth(288));
    // Two reports of a long delay are enough to step down to level 2, and getVideoLevel() then
    // returns the level chosen automatically, not the 0 that was set. Eight reports of a short
    // delay lead back up.
    report(400, 2);
    EXPECT_TRUE(showsWidth(144));
    EXPECT_EQ(watcher.source->getVideoLevel(), 2);
    report(5, 8);
    EXPECT_TRUE(showsWidth(288));
}

TEST(Stream, APausedStreamStaysOnlineAndResumes) {
    sim::Phone phone("PAD0001");
    Watcher watcher(phone);
    // Set before the start, so the pause has to be remembered and applied to the new connection.
    watcher.source->screenCast(0);
    ASSERT_EQ(watcher.player.start(), 0);
    // The level reaches the phone only once the viewer is logged in, so the 300 ms without frames
    // are spent connected, not connecting.
    WaitForInput(phone, "level");
    EXPECT_FALSE(WaitFor([&] { return watcher.display.Frames() > 0; }, std::chrono::milliseconds(300)));
    watcher.source->screenCast(1);
    EXPECT_TRUE(watcher.display.WaitForFrames());
}

TEST(Stream, AWrongSessionOrDeviceIsRefusedWithoutVideo) {
    // Asked at login: 0 admits the viewer, anything else is the code it is refused with. Every
    // Watcher logs in with "session", so this phone admits none.
    sim::Phone phone("PAD0001", [](const std::string&, const std::string& session) {
        return session == "another" ? 0 : wire::code::kSessionExpired;
    });
    Watcher wrongSession(phone);
    // Its session is just as wrong, yet the code expected is kWrongDevice: the device decides
    // before the session does.
    Watcher wrongDevice(phone.Endpoints().controlList[0].controlPort, "PAD0002");
    ASSERT_EQ(wrongSession.player.start(), 0);
    ASSERT_EQ(wrongDevice.player.start(), 0);

    EXPECT_EQ(wrongSession.EndCode(), wire::code::kSessionExpired);
    EXPECT_EQ(wrongDevice.EndCode(), wire::code::kWrongDevice);
    // No "connected" comes first: the viewer counts as connected only after the login has been
    // accepted.
    EXPECT_THAT(wrongSession.Events(1), ElementsAre("disconnected"));
    EXPECT_EQ(wrongSession.display.Frames(), 0U);
}

TEST(Stream, AHundredPhonesStreamThumbnailsAtOnce) {
    // Lists build their elements in place and never move them, which a Watcher needs, as its
    // player and source hold pointers to its parts. The phones are declared first and so outlive
    // their viewers.
    std::list<sim::Phone> phones;
    std::list<Watcher> watchers;
    for (int index = 1; index <= 100; ++index) {
        watchers.emplace_back(phones.emplace_back(base::Format("PAD%04d", index)),
                              VideoLevel{.width = 144, .height = 256, .frameRate = 3, .bitRate = 128});
        ASSERT_EQ(watchers.back().player.start(), 0);
    }
    // Waiting begins only after all hundred have been started, so the streams really run side by
    // side.
    for (Watcher& watcher : watchers) {
        ASSERT_TRUE(WaitFor([&] { return watcher.display.Frames() >= 3; }));
        EXPECT_GE(watcher.display.Read().value().frameNumber, 3);
    }
}

TEST(Stream, TheLogFollowsTheLastInitAndHoldsNoSession) {
    const test::TempFolder folder;
    sim::Phone phone("PAD0001");
    const auto loseStream = [&](int logLevel, int code) {
        // Called a second time without deinit() in between: the later level has to replace the
        // earlier one.
        KXRuntime::getInstance().init(logLevel, folder.Path());
        Watcher watcher(phone);
        ASSERT_TRUE(watcher.Play());
        Steer(phone, base::Format(R"({"kind": "disconnect", "code": %d})", code));
        EXPECT_EQ(watcher.EndCode(), code);
    };
    // The two codes tell the runs apart in the log. The first must be missing under level 7 and
    // the second present under level 3; they are steered in as decimal numbers but logged in
    // hexadecimal.
    loseStream(7, 0x30005);
    loseStream(3, 0x30006);
    KXRuntime::getInstance().deinit();

    const std::string log = base::ReadTextFile(folder.File(base::ListFiles(folder.Path()).at(0))).value();
    EXPECT_THAT(log, testing::HasSubstr("0x30006"));
    // "session" is the very text the Watcher logs in with, so finding it would mean that the login
    // data had been written out.
    EXPECT_THAT(log, testing::Not(testing::AnyOf(testing::HasSubstr("0x30005"), testing::HasSubstr("session"))));
}
