// A window opened to record: the macro and the video of what it shows, kept under one name.
#include "play/VideoFile.h"
#include "play/ViewerTest.h"

#include "base/CurrentUser.h"
#include "base/Files.h"
#include "base/Path.h"
#include "base/Time.h"
#include "channel/WindowMessages.h"
#include "player/MacroRecord.h"

using namespace test;

namespace {

// Tests of a window opened with bShowRecord set. They drive the buttons by control name and judge
// the outcome by the files left in the macro and video folders, so a test may count files only
// after the save or the exit it waits for.
class Recording : public ViewerTest {
protected:
    void SetUp() override {
        params.bShowRecord = 1;
        base::SetCurrentUser({7, StandInClient::kAccount});
    }

    static std::vector<std::string> Macros() { return base::ListFiles(util::Path::GetPlayRecordPath()); }
    static std::vector<std::string> Videos() { return base::ListFiles(util::Path::GetVideoPath()); }

    // The clock shows each second for a second only, which a look on a loaded machine may outlast.
    void WaitForClock(int seconds) const {
        const std::string shown = util::time::FormatHMS(seconds);
        // The times are compared as strings, which puts them in the right order only while both
        // texts have the same width. A later time passes as well, so a look that comes late does
        // not fail.
        ui.WaitUntil("lab_time", "to show " + shown + " or later",
                     [&](const driver::Control& clock) { return clock.text >= shown; });
    }

    // Starts, and stops once the clock shows that many seconds; the naming box is then open.
    void Record(int seconds) {
        ui.Click("btn_start_record");
        // The clock has to show its first second before the key is pressed, so that the key falls
        // inside the recording and not before it. Tests that look for "1,1,30," in the macro
        // depend on that.
        WaitForClock(1);
        ui.Press("a");
        WaitForClock(seconds);
        ui.SaveShot("play-recording");
        ui.Click("btn_stop_record");
        ui.Wait("edit_name_record");
    }
};

} // namespace

TEST_F(Recording, ThreeSecondsAsFightLeaveTheMacroAndAVideoOfThePhone) {
    Play();
    const RECT window = WindowRect();
    // The screen rectangle is turned into one relative to the window, because a frame of the video
    // starts at the window's corner. With the window at left 100 and the picture at left 110, the
    // crop below starts at 10.
    RECT picture = ui.Wait("video").rect;
    OffsetRect(&picture, -window.left, -window.top);
    Record(3);
    ui.SaveShot("play-recording-name");
    ui.Type("edit_name_record", "fight");
    ui.Click("btn_record_name_ok");
    WaitForPosted({WM_PC_MACRO_SAVED, 1, 0});
    WaitForExit();

    const std::vector<std::string> macros = Macros();
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(player::RecordingNameOf(macros[0]), "fight");
    // The length is read from the file name: the first six characters are skipped and stoi stops
    // at the first character that is no digit. It throws if no digit stands there.
    const int seconds = std::stoi(macros[0].substr(6));
    EXPECT_GE(seconds, 3);
    // Running the file's bytes through ScrambleMacro gives the readable text. A file that cannot
    // be read becomes an empty text, so the checks below fail with a message instead of the test
    // reading a missing value.
    const std::string text =
        player::ScrambleMacro(base::ReadFileBytes(util::Path::GetPlayRecordPath() + macros[0]).value_or(""));
    // 30 is the code that pressing "a" leaves in the macro.
    EXPECT_NE(text.find("1,1,30,"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with('|'));

    EXPECT_EQ(Videos(), std::vector<std::string>{"fight.mp4"});
    const auto video = test::DecodeVideo(util::Path::GetVideoPath() + "fight.mp4");
    ASSERT_TRUE(video);
    // The width is cut down to a multiple of 4 and the height is raised to an even number: a
    // window of 387 by 705 gives a video of 384 by 706.
    EXPECT_EQ(video->width, driver::Width(window) / 4 * 4);
    EXPECT_EQ(video->height, driver::Height(window) + driver::Height(window) % 2);
    EXPECT_NEAR(video->seconds, seconds, 1.0);
    // The video runs at 15 frames a second, so 3.2 seconds should hold 48 frames, give or take 2.
    EXPECT_NEAR(video->frames, video->seconds * 15, 2);
    // The last frame is cropped to where the phone's picture lay and read like a screen. The
    // window must therefore not move or change size between the measuring above and the stop.
    const auto seen =
        sim::ReadScreen(sim::PixelView::TopDown(video->lastPicture.data(), video->width, video->height)
                            .Crop(picture.left, picture.top, driver::Width(picture), driver::Height(picture)));
    ASSERT_TRUE(seen) << "the video does not show the phone";
    EXPECT_LT(sim::ColorDistance(seen->markerColor, sim::kMarkerColor), 48);
}

TEST_F(Recording, ARecordingWithoutANameLeavesNothingAndTheWindowPlaysOn) {
    Play();
    Record(1);
    // This closes the naming box, not the viewer: the start button comes back and the picture goes
    // on.
    ui.Click("btn_close");
    ui.Wait("btn_start_record");
    WaitForPicture();
    EXPECT_TRUE(Macros().empty());
    EXPECT_TRUE(Videos().empty());

    // The second recording is still running when the window is closed, so no naming box has been
    // opened for it.
    ui.Click("btn_start_record");
    WaitForClock(1);
    ui.Click("close_btn");
    WaitForExit();
    EXPECT_TRUE(Macros().empty());
    EXPECT_TRUE(Videos().empty()) << "closing the window drops its recording";
}

TEST_F(Recording, APauseTakesNoInput) {
    Play();
    ui.Click("btn_start_record");
    WaitForClock(1);
    ui.Click("btn_pause_record");
    // The button's text is awaited before the key is pressed, so the pause is known to hold by
    // then. The same is done for resuming below.
    ui.WaitText("btn_pause_record", "恢复录制操作");
    ui.Press("b");
    // The press and release of "b" must reach the phone before recording resumes, or the key could
    // be handled after the pause. The phone still gets the key; only the macro leaves it out.
    WaitForKeys(2);
    ui.Click("btn_pause_record");
    ui.WaitText("btn_pause_record", "暂停录制操作");
    ui.Press("a");
    // The count runs from the start of the test: two events for "b" and two for "a".
    WaitForKeys(4);
    ui.Click("btn_stop_record");
    ui.Type("edit_name_record", "paused");
    ui.Click("btn_record_name_ok");
    WaitForExit();
    ASSERT_EQ(Macros().size(), 1u);
    const std::string text =
        player::ScrambleMacro(base::ReadFileBytes(util::Path::GetPlayRecordPath() + Macros()[0]).value_or(""));
    EXPECT_EQ(text.find("1,1,48,"), std::string::npos) << text;
    EXPECT_NE(text.find("1,1,30,"), std::string::npos) << text;
}

TEST_F(Recording, GoesOnThroughAReconnect) {
    Play();
    ui.Click("btn_start_record");
    WaitForClock(1);
    Steer(phone, R"({"kind":"disconnect","code":196612})");
    // The second login shows that the viewer has connected again by itself. The key is sent only
    // once a picture is back, so it belongs to the new connection.
    WaitForInput(phone, "login", 2);
    WaitForPicture();
    ui.Press("a");
    WaitForKeys(2);
    ui.Click("btn_stop_record");
    ui.Type("edit_name_record", "again");
    ui.Click("btn_record_name_ok");
    WaitForExit();
    const std::vector<std::string> macros = Macros();
    ASSERT_EQ(macros.size(), 1u);
    const std::string text =
        player::ScrambleMacro(base::ReadFileBytes(util::Path::GetPlayRecordPath() + macros[0]).value_or(""));
    // Both halves of the key are looked for, the press as "1,1,30," and the release as "1,2,30,".
    EXPECT_NE(text.find("1,1,30,"), std::string::npos) << text;
    EXPECT_NE(text.find("1,2,30,"), std::string::npos) << text;
}

TEST_F(Recording, ANameThatIsTakenOrNoFileNameIsRefused) {
    // Only a macro is laid down, without a video, so the macro alone must be enough to make the
    // name taken.
    ASSERT_TRUE(player::SaveMacroFile(util::Path::GetPlayRecordPath(), "fight", 9, ""));
    Play();
    Record(1);
    // Both names go into the same box, which has to stay open after each refusal and keep the
    // recording for the good name that follows.
    for (const auto& [name, complaint] :
         {std::pair{"fight", "该录屏名称已存在"}, std::pair{"a/b", R"(录屏名称不能含有 \ / : * ? " < > | 等字符)"}}) {
        ui.Type("edit_name_record", name);
        ui.Click("btn_record_name_ok");
        ui.WaitText("lab_tip", complaint);
    }
    ui.SaveShot("play-record-bad-name");
    ui.Type("edit_name_record", "fight2");
    ui.Click("btn_record_name_ok");
    WaitForExit();
    // The two macros are the one laid down beforehand and "fight2". The first never had a video,
    // so there is one video.
    EXPECT_EQ(Macros().size(), 2u);
    EXPECT_EQ(Videos(), std::vector<std::string>{"fight2.mp4"});
}

TEST_F(Recording, AFolderThatCannotBeWrittenIsToldAndPlayGoesOn) {
    // The macro's folder is made first, and so is tried first.
    for (const char* folder : {"record", "video"}) {
        SCOPED_TRACE(folder);
        // A file where the folder should be.
        ASSERT_TRUE(base::WriteFileSafe(util::Path::GetUserFolderPath() + folder, "in the way"));
        Play();
        ui.Click("btn_start_record");
        ui.Wait("text=录屏文件夹无法写入，录制未能开始");
        ui.SaveShot("play-record-refused");
        ui.Click("yes_button");
        ui.Wait("btn_start_record");
        WaitForPicture();
        ui.Click("close_btn");
        WaitForExit();
        // The obstacle is removed so that the next round meets a blocked video folder and nothing
        // else.
        ASSERT_TRUE(base::RemoveFile(util::Path::GetUserFolderPath() + folder));
    }
}

TEST_F(Recording, AVideoThatCannotTakeItsNameTakesTheMacroWithIt) {
    // A folder where the video should go, which no name check sees.
    ASSERT_TRUE(std::filesystem::create_directories(base::FsPath(util::Path::GetVideoPath() + "fight.mp4")));
    Play();
    Record(1);
    ui.Type("edit_name_record", "fight");
    ui.Click("btn_record_name_ok");
    ui.Wait("text=录屏文件保存失败，本次录制未保存，请检查录屏文件夹");
    ui.SaveShot("play-record-not-saved");
    ui.Click("yes_button");
    ui.Wait("btn_start_record");
    // Macro and video are kept together or not at all. The folder named fight.mp4 is still there,
    // but Videos() does not list it.
    EXPECT_TRUE(Macros().empty());
    EXPECT_TRUE(Videos().empty());
    ui.Click("close_btn");
    WaitForExit();
}
