// The recordings of a phone's screen: recorded from the device menu, listed, played, renamed and deleted.
#include "base/Files.h"
#include "base/Handles.h"
#include "base/Time.h"
#include "channel/WindowMessages.h"
#include "driver/Sighting.h"
#include "e2e/ClientTest.h"
#include "e2e/Playing.h"
#include "play/VideoFile.h"
#include "recordings/RecordingFiles.h"
#include "videos/Videos.h"

namespace {

using driver::Target;

class Recordings : public test::ClientTest {
protected:
    // The fourth device's tile is not under the list window.
    Recordings() : ClientTest(4) {}

    static std::string RecordFolder() { return test::Client::DataFolder() + "demo\\record\\"; }
    static std::string VideoFolder() { return test::Client::DataFolder() + "demo\\video\\"; }
    static std::vector<std::string> Records() { return base::ListFiles(RecordFolder()); }
    static std::vector<std::string> Videos() { return base::ListFiles(VideoFolder()); }

    // A record file, as a play window leaves it.
    static void AddRecord(const std::string& fileName) {
        // The name carries the data: Demo_75 is the recording Demo with a length of 75 seconds,
        // listed as 00:01:15. The content is a mere filler.
        ASSERT_TRUE(base::EnsureFolder(RecordFolder()) && base::WriteFileSafe(RecordFolder() + fileName, "macro"));
        ASSERT_TRUE(base::EnsureFolder(VideoFolder()));
    }

    // A play window saves a recording while the list is open, and the list reloads.
    void SaveRecordingMeanwhile(const driver::Driver& list, const std::string& fileName) const {
        AddRecord(fileName);
        // The message is only posted, and the list reloads some time later; the wait for the new
        // row shows that it has. New_5 appears in the row New, the part before the underscore.
        PostMessageW(client->WaitForPage(), WM_PC_MACRO_SAVED, 0, 0);
        list.Wait(OnRow(fileName.substr(0, fileName.find('_')), "lab_record_time"));
    }

    driver::Driver OpenList() {
        ui.Click("btn_record_list");
        const driver::Driver list = ui.InWindow("RecordListUI");
        list.Wait("vlay_record_list");
        return list;
    }

    // Rows share their control names, so a control is looked up within the row that bears the
    // recording's name.
    static Target OnRow(const std::string& name, const char* control) {
        return Target(control).In(Target("record_row").Having("text=" + name));
    }

    // Opens the recording's player and waits until it plays.
    driver::Driver Look(const driver::Driver& list, const std::string& name) const {
        list.Click(OnRow(name, "btn_look_record"));
        const driver::Driver player = ui.InWindow("VideoPlayer");
        player.Wait("lab_img");
        return player;
    }

    // The box titled "错误" with that text, confirmed.
    void ConfirmError(const std::string& text) const {
        // Found by its text first and then tied to that window, so the title and the button are
        // sought in the same box.
        const driver::Driver box = ui.InWindow(ui.InWindow("MsgBox").Wait("text=" + text).window);
        box.Wait("text=错误");
        box.Click("yes_button");
        box.WaitNoWindow();
    }

    static bool IsEnabled(const driver::Driver& window) { return IsWindowEnabled(window.WaitWindow().handle); }
};

} // namespace

TEST_F(Recordings, ARecordedPhoneShowsInTheOpenListAndPlaysAtItsOwnPace) {
    LogInAsDemo();
    // The list is opened before anything is recorded, so the new recording has to appear in it
    // without a reopening.
    const driver::Driver list = OpenList();
    list.Wait("record_empty");
    list.SaveShot("recordings-empty");

    ui.Click(test::OnTile(4, "btn_more"));
    ui.Click("btn_record_pad");
    const driver::Driver viewer = test::PlayWindowOf(4);
    viewer.Click("btn_start_record");
    // Each second shows for a second only, which a look on a loaded machine may outlast.
    const std::string shown = viewer
                                  .WaitUntil("lab_time", "three seconds or more",
                                             [](const driver::Control& clock) { return clock.text >= "00:00:03"; })
                                  .text;
    // The clock reads hh:mm:ss, with minutes at position 3 and seconds at position 6: 00:00:03
    // gives 60 * 0 + 3 = 3. The fixed width is also what lets the wait above compare the times as
    // text.
    const int seen = 60 * std::stoi(shown.substr(3, 2)) + std::stoi(shown.substr(6, 2));
    viewer.Click("btn_stop_record");
    const driver::Driver naming = driver::Driver().InWindow("CSaveMacroMsgBoxUI");
    naming.Type("edit_name_record", "Demo");
    naming.Click("btn_record_name_ok");
    viewer.WaitNoWindow();
    // A busy machine may stop the clock a second after it was seen.
    ASSERT_EQ(Records().size(), 1u);
    // The length is read back from the file name that the client chose, and the list must show the
    // same value further down.
    const auto recorded = recordings::Recording::FromFileName(Records()[0]);
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->name, "Demo");
    EXPECT_GE(recorded->seconds, seen);
    EXPECT_LE(recorded->seconds, seen + 1);
    list.WaitText(OnRow("Demo", "lab_record_time"), util::time::FormatHMS(recorded->seconds));
    list.SaveShot("recordings-list");

    // It plays for its few seconds only, which a look on a loaded machine may outlast.
    const driver::Target playing = Target("btn_play").Having("text=暂停");
    // Set up before the player opens and waited for only later, so a playing state that has
    // already come and gone still counts.
    const driver::Sighting first(ui.InWindow("VideoPlayer"), playing);
    const driver::Driver player = Look(list, "Demo");
    EXPECT_FALSE(IsEnabled(list)) << "the list takes clicks while the player is open";
    const auto video = test::DecodeVideo(VideoFolder() + "Demo.mp4");
    ASSERT_TRUE(video);
    // The picture has to reach the video's own width and height, neither scaled nor cropped.
    player.WaitUntil("lab_img", "the video's size", [&](const driver::Control& picture) {
        return driver::Width(picture.rect) == video->width && driver::Height(picture.rect) == video->height;
    });
    first.Wait();
    player.SaveShot("recordings-player");
    // The clock counts down, so zero together with the play button means that the video has ended.
    player.WaitText("lab_time", "00:00:00");
    player.WaitText("btn_play", "播放");

    // Again, with a pause as soon as it plays.
    const driver::Sighting again(player, playing);
    // A click at the end starts the video over, the next one pauses it.
    player.Click("btn_play");
    again.Wait();
    player.Click("btn_play");
    player.WaitText("btn_play", "播放");
    const std::string held = player.Wait("lab_time").text;
    const auto picture = player.Capture("lab_img");
    // Here the wait is meant to fail: four seconds must go by without a change of the clock, long
    // enough for a running one to move.
    EXPECT_FALSE(test::WaitFor([&] { return player.Wait("lab_time").text != held; }, std::chrono::seconds(4)))
        << "the time goes on in a pause";
    EXPECT_TRUE(player.Capture("lab_img") == picture) << "the picture moves in a pause";
    // Goes on from the pause to the end, which shows that the pause did not leave the player
    // stuck.
    player.Click("btn_play");
    player.WaitText("lab_time", "00:00:00");
    player.WaitText("btn_play", "播放");

    player.Click("btn_close");
    player.WaitNoWindow();
    EXPECT_TRUE(IsEnabled(list));

    // A second click raises the one list.
    ui.Click("btn_record_list");
    EXPECT_EQ(ui.InWindow("RecordListUI").Windows().size(), 1u);
}

TEST_F(Recordings, TheSliderSeeksAndClosingOrAForcedLoginEndsThePlayer) {
    AddRecord("Long_60");
    // 60 * 15 = 900 frames make a minute at 15 a second, in step with the 60 in the record's name.
    ASSERT_TRUE(test::WriteRecording(VideoFolder() + "Long.mp4", 320, 568, 60 * 15));
    LogInAsDemo();
    ui.WaitText("lab_user_name", "演示用户");
    const driver::Driver list = OpenList();
    list.WaitText(OnRow("Long", "lab_record_time"), "00:01:00");

    driver::Driver player = Look(list, "Long");
    player.WaitText("btn_play", "暂停");
    player.Click(Target("pro_value").At(0.5, 0.5));
    // The middle of a 60 second video leaves 30 on the clock. It keeps playing after the seek, so
    // a look that comes up to two seconds late is accepted too.
    player.WaitUntil("lab_time", "about 30 seconds left", [](const driver::Control& time) {
        return time.text == "00:00:30" || time.text == "00:00:29" || time.text == "00:00:28";
    });
    player.SaveShot("recordings-seek");
    // Closing while it plays.
    player.Click("btn_close");
    player.WaitNoWindow();

    player = Look(list, "Long");
    player.WaitText("btn_play", "暂停");
    // The player is still playing here, so it has to end by itself, along with the list, before
    // the login page returns.
    EndTheSession();
    player.WaitNoWindow();
    list.WaitNoWindow();
    ui.Wait("tab_login_type");
}

TEST_F(Recordings, AVideoThatCannotBePlayedIsToldAndThePlayerStays) {
    // Four records but only three videos below, so Gone has a record without a file to play. The
    // other three fail at different points: no media file at all, one without pictures, and one
    // whose format has no decoder.
    for (const char* record : {"Notes_1", "Audio_1", "Part2_1", "Gone_5"})
        AddRecord(record);
    ASSERT_TRUE(base::WriteFileSafe(VideoFolder() + "Notes.mp4", "these are no pictures"));
    ASSERT_TRUE(test::WriteAudioOnly(VideoFolder() + "Audio.mp4"));
    ASSERT_TRUE(test::WriteMpeg4Part2(VideoFolder() + "Part2.mp4", 320, 568));
    LogInAsDemo();
    const driver::Driver list = OpenList();

    for (const auto& [name, text] : {std::pair{"Notes", "打开文件失败"}, std::pair{"Audio", "文件内容错误"},
                                     std::pair{"Part2", "没有找到解码器"}}) {
        SCOPED_TRACE(name);
        const driver::Driver player = Look(list, name);
        ConfirmError(text);
        // After the error the player is back at its play button instead of closing, so the same
        // failure can be provoked again.
        player.WaitText("btn_play", "播放");
        // A click tries again.
        player.Click("btn_play");
        ConfirmError(text);
        player.Click("btn_close");
        player.WaitNoWindow();
    }

    list.Click(OnRow("Gone", "btn_look_record"));
    ui.InWindow("MsgBox").Wait("text=录屏文件不存在");
    ui.SaveShot("recordings-no-video");
    ConfirmError("录屏文件不存在");
    // The missing file is noticed before a player opens, unlike the three broken ones.
    EXPECT_TRUE(ui.InWindow("VideoPlayer").Windows().empty());
}

TEST_F(Recordings, ARenameTakesBothFilesOrNeitherAndDeleteAsksFirst) {
    // Other_3 stays without a video: its name serves as the one already taken, and it is used at
    // the end to ask for a missing file.
    AddRecord("Demo_75");
    AddRecord("Other_3");
    ASSERT_TRUE(base::WriteFileSafe(VideoFolder() + "Demo.mp4", "video"));
    LogInAsDemo();
    const driver::Driver list = OpenList();
    list.WaitText(OnRow("Demo", "lab_record_time"), "00:01:15");

    // Named before any such box is open, as the lookup happens on use. The same window class
    // serves the renaming and the question before a deletion.
    const driver::Driver box = ui.InWindow("CSaveMacroMsgBoxUI");
    list.Click(OnRow("Demo", "btn_rename_record"));
    box.WaitText("edit_name_record", "Demo");
    // The box stays open after a refusal, so one opening takes the three bad names in a row:
    // empty, with a forbidden character, and in use.
    for (const auto& [name, complaint] :
         {std::pair{"", "请输入录屏名称"}, std::pair{"a/b", R"(录屏名称不能含有 \ / : * ? " < > | 等字符)"},
          std::pair{"Other", "该录屏名称已存在"}}) {
        box.Type("edit_name_record", name);
        box.Click("btn_record_name_ok");
        box.WaitText("lab_tip", complaint);
    }
    box.SaveShot("recordings-rename-refused");
    // A recording saved meanwhile reloads the list under the box.
    SaveRecordingMeanwhile(list, "New_5");
    box.Type("edit_name_record", "Trip");
    box.Click("btn_record_name_ok");
    box.WaitNoWindow();
    list.Wait(OnRow("Trip", "lab_record_time"));
    // Only the name changes, the length stays: Demo_75 becomes Trip_75. The reload in between must
    // not make the box rename another row.
    EXPECT_EQ(Records(), (std::vector<std::string>{"New_5", "Other_3", "Trip_75"}));
    EXPECT_EQ(Videos(), std::vector<std::string>{"Trip.mp4"});

    {
        // Another program holds the video open, without leave to rename it.
        const base::UniqueHandle held =
            base::AdoptFile(CreateFileW(base::FsPath(VideoFolder() + "Trip.mp4").c_str(), GENERIC_READ, FILE_SHARE_READ,
                                        nullptr, OPEN_EXISTING, 0, nullptr));
        // Renaming needs delete access, which this handle does not share, so Windows refuses it
        // while the handle is open. The end of the block closes it, and the deletion further down
        // can succeed.
        ASSERT_TRUE(held);
        list.Click(OnRow("Trip", "btn_rename_record"));
        box.Type("edit_name_record", "Away");
        box.Click("btn_record_name_ok");
        ConfirmBox("重命名失败，请稍后重试");
    }
    list.Wait(OnRow("Trip", "lab_record_time"));
    // The record can be renamed but its video cannot, so an unchanged pair shows that no half of
    // the renaming was left behind.
    EXPECT_EQ(Records(), (std::vector<std::string>{"New_5", "Other_3", "Trip_75"}));
    EXPECT_EQ(Videos(), std::vector<std::string>{"Trip.mp4"});

    list.Click(OnRow("Trip", "btn_del_record"));
    box.Wait("text=确定删除该录屏宏方案");
    box.Click("btn_normal_cancer");
    box.WaitNoWindow();
    EXPECT_EQ(Records().size(), 3u);
    list.Click(OnRow("Trip", "btn_del_record"));
    box.Wait("btn_normal_ok");
    // The list is reloaded while the question is open, so the answer must still apply to Trip and
    // not to whatever row now stands in its place.
    SaveRecordingMeanwhile(list, "Late_9");
    box.Click("btn_normal_ok");
    box.WaitNoWindow();
    list.WaitGone(OnRow("Trip", "lab_record_time"));
    EXPECT_EQ(Records(), (std::vector<std::string>{"Late_9", "New_5", "Other_3"}));
    // The deletion takes the video along with the record.
    EXPECT_TRUE(Videos().empty());

    list.Click(OnRow("Other", "btn_look_record"));
    ConfirmError("录屏文件不存在");
    // The usage events are not sent at the moment of the click, so each one is given up to 40
    // seconds to arrive.
    for (const char* event :
         {"recordfiledialog_rename_click", "recordfiledialog_play_click", "recordfiledialog_rm_click"})
        EXPECT_TRUE(test::WaitFor([&] { return !Stats(event).empty(); }, std::chrono::seconds(40))) << event;
}

TEST_F(Recordings, APlayedPhoneIsNotOpenedAgainToRecord) {
    LogInAsDemo();
    ui.Click(test::OnTile(4));
    // The phone must really be playing before the menu is used, as the refusal depends on its open
    // play window.
    test::WaitForVideo(4);
    ui.Click(test::OnTile(4, "btn_more"));
    ui.Click("btn_record_pad");
    ConfirmBox("请先关闭该云手机的播放窗口");
}
