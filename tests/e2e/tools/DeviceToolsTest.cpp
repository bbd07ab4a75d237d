/*
 * Drives the client's paste board and screenshot button by real clicks, then checks what the
 * simulator says the phones received and which pictures lie on disk. A test logs in, opens one
 * play window or a group of three, acts there and then polls, because texts, pictures and answers
 * arrive some time after the click. Where a failure is wanted, the simulator is told of it before
 * the click that meets it. The clipboard checks read a record that grows through a test, so a
 * later paste has to be awaited with a higher count than an earlier one.
 */
#include "base/ClipBoard.h"
#include "base/Files.h"
#include "e2e/ClientTest.h"
#include "e2e/Playing.h"

namespace {

using driver::Target;

class DeviceTools : public test::ClientTest {
protected:
    explicit DeviceTools(int devices = 3) : ClientTest(devices) {}

    driver::Driver Play(int number) {
        LogInAsDemo();
        ui.Click(test::OnTile(number));
        test::WaitForVideo(number);
        return test::PlayWindowOf(number);
    }

    driver::Driver StartGroup() {
        LogInAsDemo();
        return test::PlayAllInGroup(ui);
    }

    // What the phone was last given to paste, once it has been given `count` texts.
    std::vector<std::string> Pasted(int number, size_t count = 1) const {
        std::vector<std::string> texts;
        const bool arrived = test::WaitFor([&] {
            // The simulator returns the whole input record on each poll. Without the clearing, one
            // paste seen in two polls would count as two texts and satisfy a count of 2.
            texts.clear();
            for (const Json::Value& record : simulator.Get(base::Format("/sim/devices/PAD%04d/input", number))) {
                if (record["kind"] == "clipboard")
                    texts.push_back(record["text"].asString());
            }
            // The count covers everything since the test began, not only what follows the last
            // click. After one paste, a second must be awaited with a count of 2, or the call
            // returns at once with the old text at its back.
            return texts.size() >= count;
        });
        if (!arrived)
            throw std::runtime_error("the phone was given too few texts");
        return texts;
    }

    // Local date with month and day padded to two digits, so the fifth of March ends in 0305. The
    // tests append 01.png to it for the first picture of the day.
    static std::string Today() {
        SYSTEMTIME now{};
        GetLocalTime(&now);
        return base::Format("%04d%02d%02d", now.wYear, now.wMonth, now.wDay);
    }

    // Editors are addressed by index: the first line goes to edit_text#0, the second to
    // edit_text#1. Enter after a line comes before the next index is typed into, and it also ends
    // the last line, which is why a direct copy of these lines is expected with a closing line
    // break.
    static void TypeLines(const driver::Driver& board, std::initializer_list<const char*> lines) {
        int number = 0;
        for (const char* line : lines) {
            board.Type(Target("edit_text#" + std::to_string(number++)), line);
            board.Press("enter");
        }
    }
};

// Adds nothing to the fixture; the second name only puts the group tests in a suite of their own,
// with the same three devices.
struct GroupTools : DeviceTools {};

} // namespace

TEST_F(DeviceTools, TextCopiedOnThePcReachesThePhoneFromThePasteBoard) {
    const driver::Driver window = Play(1);
    // The text has leading spaces and a closing line break, while the label and the pasted text
    // below are expected without them, so this also checks the trimming.
    ASSERT_TRUE(util::ClipBoard::SetClipBoardText(nullptr, "  从电脑复制的文字\r\n"));
    window.Click("btn_clipboard");
    const driver::Driver board = ui.InWindow("clipboard");
    board.WaitText("title_context", "最近复制/剪切过的文字(1/10)");
    // Nothing is chosen yet, so there is nothing to send; the click on an entry below is what
    // makes the button usable.
    board.WaitEnabled("copytomobile_btn", false);
    board.Click(Target("label_content").Having("text=从电脑复制的文字"));
    board.Click("copytomobile_btn");
    EXPECT_EQ(Pasted(1).back(), "从电脑复制的文字");
    board.WaitNoWindow();

    // The second opening is the same board, with the editor empty again.
    window.Click("btn_clipboard");
    // The same driver serves the new window, since it finds the board by its window class whenever
    // it is used.
    TypeLines(board, {"第一行", "第二行"});
    board.WaitText("lab_char_amount", "当前行数：2");
    board.Wait(Target("edit_text").Having("text=2、第二行"));
    ui.SaveShot("paste-board");

    // Outside group control a paste reaches this device alone.
    board.Click("btn_dev_num");
    const driver::Driver devices = ui.InWindow("ClipDevListUI");
    devices.Wait("text=云手机01");
    EXPECT_EQ(devices.FindAll("kind=Label").size(), 3u) << "the title, the number and the name";
    devices.Click("btn_close1");
    devices.WaitNoWindow();

    board.Click("btn_direct_copy");
    // The count is 2 because the text from the first opening is still in the record. Both typed
    // lines arrive as one text, each ended by a line break.
    EXPECT_EQ(Pasted(1, 2).back(), "第一行\n第二行\n");

    // The board goes with its play window, closed as Alt+F4 closes it.
    window.Click("btn_clipboard");
    board.Wait("title_context");
    // The message is posted, so the call returns before the window has handled it, and the two
    // waits below see the closing through.
    PostMessageW(window.WaitWindow().handle, WM_CLOSE, 0, 0);
    window.WaitNoWindow();
    board.WaitNoWindow();
}

TEST_F(DeviceTools, APlayWindowThatSwitchesDevicePastesToTheNewOne) {
    const driver::Driver first = Play(1);
    first.Click("btn_clipboard");
    const driver::Driver board = ui.InWindow("clipboard");
    // The board has been open for the first device once, so a board that kept its old target would
    // show up below as a text that never reaches phone 2.
    board.Click("close_btn");
    board.WaitNoWindow();

    first.Click("btn_next_dev");
    // Play windows are looked up by device number, so after the switch the window must be found
    // again as number 2.
    const driver::Driver second = test::PlayWindowOf(2);
    test::WaitForVideo(2);
    second.Click("btn_clipboard");
    TypeLines(board, {"给第二台"});
    board.Click("btn_direct_copy");
    EXPECT_EQ(Pasted(2).back(), "给第二台\n");
}

TEST_F(DeviceTools, AScreenshotIsSavedUnderTheDevicesNameOrItsErrorIsTold) {
    const driver::Driver window = Play(1);
    window.Click("btn_shutcut");
    // Path below the ScreenShot folder: one folder, then the device's name joined to its code,
    // then the date and a running number that starts at 01.
    const std::string first = "88010001\\云手机01_PAD0001\\" + Today() + "01.png";
    ASSERT_TRUE(test::WaitFor([&] { return test::SavedShots() == std::vector{first}; }))
        << testing::PrintToString(test::SavedShots());
    // The eight bytes are the signature that opens a PNG file, so the saved file is checked to be
    // a picture of that format and not merely to exist.
    EXPECT_EQ(base::ReadFileBytes(test::Client::DataFolder() + "ScreenShot\\" + first)->substr(0, 8),
              "\x89PNG\r\n\x1A\n");
    // The picture also goes back into its device, through the device's upload server.
    const Json::Value pushed = simulator.WaitForRequest("/upload2/upload/resumeUpload.html");
    EXPECT_EQ(pushed["padCode"], "PAD0001");
    // More than eight means that the upload carried more than the PNG signature alone.
    EXPECT_GT(pushed["fileData"].asInt64(), 8);

    // The tiles fetch their pictures there too.
    simulator.Override("/screen/picture", R"({"status": 404, "times": -1})");
    window.Click("btn_shutcut");
    ConfirmBox("截图失败，错误码404，请稍后重试");
    // The list still holds the first picture alone, so a failed attempt leaves no file behind, not
    // even an empty one.
    EXPECT_EQ(test::SavedShots(), std::vector{first});

    simulator.FailNext("/tsr/pad/post/app/screenshot", 1003, "设备繁忙", -1);
    window.Click("btn_shutcut");
    ConfirmBox("设备繁忙 错误码：1003");
    EXPECT_EQ(test::SavedShots(), std::vector{first});

    // A reply that holds no picture of the device fails too, rather than leave the user waiting.
    simulator.Override("/tsr/pad/post/app/screenshot", R"({"times": 0})");
    // The refusal set above has no end, so it is lifted with times 0 before this answer is put in
    // its place. The new answer reports code 0 with an empty list: the service claims success, yet
    // the user must be told of a failure, shown as -1.
    simulator.Override("/tsr/pad/post/app/screenshot",
                       R"({"times": -1, "body": {"code": 0, "msg": "", "response": []}})");
    window.Click("btn_shutcut");
    ConfirmBox("截图失败，错误码-1，请稍后重试");
    EXPECT_EQ(test::SavedShots(), std::vector{first});
}

TEST_F(DeviceTools, AScreenshotStillGoingIntoItsDeviceDoesNotHoldTheExit) {
    const driver::Driver window = Play(1);
    // Longer than the client's patience with the exit, so that only an abort lets it end in time.
    simulator.Override("/upload2/upload/resumeUpload.html", R"({"hold": true, "delayMs": 60000})");
    window.Click("btn_shutcut");
    // The upload must be under way before the window closes. Without this wait the client could
    // exit before sending anything, and the test would pass without an upload to abort.
    simulator.WaitForRequest("/upload2/upload/resumeUpload.html");
    window.Click("close_btn");
    ui.WaitGone(test::OnTile(1, "lab_play_ico"));
    EXPECT_EQ(client->Close(), 0u);
}

// The picture may come after another account has logged in: it is still its own device's, in its own account's folder.
TEST_F(DeviceTools, AScreenshotThatComesAfterAnAccountSwitchIsSavedForItsOwnAccount) {
    const driver::Driver window = Play(1);
    // Longer than a switch takes here; were it shorter, the picture would only come before the switch.
    simulator.Override("/screen/picture", R"({"delayMs": 8000, "times": -1})");
    window.Click("btn_shutcut");
    // The picture has to be asked for while the first account is still logged in; only then does
    // its late arrival cross the switch.
    simulator.WaitForRequest("/screen/picture");
    // The switch closes the play window first.
    SwitchToFurtherAccount("other", "other1234", "另一位用户", [&] { ui.Click("close_all_btn"); });
    const std::string first = "88010001\\云手机01_PAD0001\\" + Today() + "01.png";
    // Written under another name first, and then renamed.
    EXPECT_TRUE(test::WaitFor([&] { return test::SavedShots() == std::vector{first}; }))
        << testing::PrintToString(test::SavedShots());
}

TEST_F(GroupTools, LinesGoOneToEachPhoneAndTheNoteTellsHowItWent) {
    const driver::Driver window = StartGroup();
    window.Click("btn_clipboard");
    const driver::Driver board = ui.InWindow("clipboard");
    board.WaitText("btn_dev_num", "设备数量：3");
    TypeLines(board, {"甲", "乙"});
    board.Click("btn_order_copy");
    // Two lines for three phones: the first goes to phone 1, the second to phone 2, and phone 3
    // gets none. Unlike a direct copy, a line sent this way has no line break at its end.
    EXPECT_EQ(Pasted(1).back(), "甲");
    EXPECT_EQ(Pasted(2).back(), "乙");

    // The third phone got no line; nothing failed.
    const driver::Driver note = ui.InWindow("ClipboardNoteUI");
    // This count is waited for because answers come in one by one; the others are then read as
    // they stand. Together they cover the group: 2 done, 0 failed and 1 without content make 3.
    note.WaitText("label_success_count", "2台");
    EXPECT_EQ(note.Wait("label_failed_count").text, "0台");
    EXPECT_EQ(note.Wait("label_content_count").text, "1台");
    EXPECT_EQ(note.FindAll(Target("lab_result").Having("text=无内容")).size(), 1u);
    ui.SaveShot("paste-note");
    note.Click("btn_ok");

    window.Click("btn_shutcut");
    // The box with the totals comes when the shots are finished, so the files can be counted right
    // after it without another wait.
    ui.InWindow("MsgBox").Wait("text=成功：3, 失败：0");
    EXPECT_EQ(test::SavedShots().size(), 3u);
}

TEST_F(GroupTools, OneTextGoesToEveryPhoneAndARefusalIsTold) {
    const driver::Driver window = StartGroup();
    // Set before the paste, so that phone 2 answers it with result 5. The text still reaches that
    // phone, which is why the loop below finds it on all three while the note counts one failure.
    simulator.Post("/sim/devices/PAD0002/events", base::JsonObject({{"kind", "copyResult"}, {"result", 5}}));
    ASSERT_TRUE(util::ClipBoard::SetClipBoardText(nullptr, "群发文字"));
    window.Click("btn_clipboard");
    const driver::Driver board = ui.InWindow("clipboard");
    board.Click(Target("label_content").Having("text=群发文字"));
    board.Click("copytomobile_btn");
    for (int number = 1; number <= 3; ++number)
        EXPECT_EQ(Pasted(number).back(), "群发文字") << number;

    const driver::Driver note = ui.InWindow("ClipboardNoteUI");
    note.WaitText("label_failed_count", "1台");
    EXPECT_EQ(note.Wait("label_success_count").text, "2台");
    EXPECT_FALSE(note.Has("label_content_count")) << "one text for all leaves no device without one";
    EXPECT_EQ(note.FindAll(Target("lab_result").Having("text=粘贴失败")).size(), 1u);
}

TEST_F(GroupTools, APhoneThatNeverAnswersFailsWhenTimeIsUp) {
    const driver::Driver window = StartGroup();
    simulator.Post("/sim/devices/PAD0003/events", base::JsonObject({{"kind", "stall"}}));
    window.Click("btn_clipboard");
    const driver::Driver board = ui.InWindow("clipboard");
    TypeLines(board, {"等待回音"});
    board.Click("btn_direct_copy");

    // The note waits for the phone that stays silent, so it appears only when the client gives up
    // on it. This driver therefore gets 30 seconds to find the window.
    const driver::Driver note = ui.InWindow("ClipboardNoteUI").Within(std::chrono::seconds(30));
    note.WaitText("label_failed_count", "1台");
    EXPECT_EQ(note.Wait("label_success_count").text, "2台");
}
