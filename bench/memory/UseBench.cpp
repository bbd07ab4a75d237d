// What the client's other repeated uses leave behind in it: playing a device, moving a file to the cloud disk and
// back, switching accounts, and refreshing the list of devices.

#include "Repeated.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Text.h"
#include "bench/Bench.h"
#include "driver/Sighting.h"
#include "e2e/Client.h"
#include "e2e/FileDialogs.h"
#include "e2e/Playing.h"
#include "support/Simulator.h"
#include "support/TempFolder.h"
#include "support/Wait.h"

namespace {

using driver::Target;

// A simulated service and one logged-in client of its own for each measurement, so that none
// inherits what another left. Members go in reverse order: the client ends while the simulator it
// talks to still exists. The client is optional only so that its start can wait until the account
// is set up in the constructor's body.
struct Running {
    test::Simulator simulator;
    std::optional<test::Client> client;
    driver::Driver ui;

    Running() {
        simulator.ChangeAccount("demo", R"({"cloudDisk": {"display": true, "signFlag": true}})");
        client.emplace();
        client->SubmitLogin("demo", "demo1234");
        client->WaitLoggedIn();
        ui = client->Ui();
        // With the second device's tile shown, the device list has arrived, and its loading does
        // not fall into the first repetition.
        ui.Wait(test::OnTile(2));
    }
    // The handle is borrowed from the client's process, so the result must not outlive this
    // object.
    std::vector<bench::Watched> Watched() const {
        return {{client->Process().Handle(), base::ProgramFolder() + "TessarunePlayer.exe"}};
    }
};

// The rows stand in the order in which `FiguresOf` gives its values; change both together. The
// limits are averages per repetition: 3 batches of 10 leave 20 repetitions after the first batch,
// so 10 handles more in that time come to 0.5.
std::vector<bench::Row> RowsOf(const std::string& name) {
    return {{"leak_" + name + "_handles", "each", bench::AtMost(0.5)},
            {"leak_" + name + "_gdi", "each", bench::AtMost(0.5)},
            {"leak_" + name + "_kb", "kB", bench::AtMost(256)}};
}

// The count of windows is left out, as `RowsOf` has no row for it.
std::vector<double> FiguresOf(const bench::Growth& growth) {
    return {growth.kernelHandles, growth.gdiObjects, growth.kilobytes};
}

// Each repetition waits for real video before it closes the window, so that connecting and
// decoding are part of what is measured.
const bench::Measurement kPlay(RowsOf("play_window"), [] {
    const Running running;
    const driver::Driver& ui = running.ui;
    return FiguresOf(bench::Repeat("play window", running.Watched(), 3, 10, [&](int) {
        ui.Click(test::OnTile(1));
        const driver::Driver window = test::PlayWindowOf(1);
        test::WaitForVideo(1);
        window.Click("close_btn");
        // Without this wait, the next repetition could find the window that is still closing
        // instead of its new one.
        window.WaitNoWindow();
        ui.Wait(test::OnTile(1));
    }));
});

// Ticks the disk's one file.
void TickTheFile(const driver::Driver& ui) {
    ui.Click("opt_all_files");
    // The list may have been asked for before an upload ended.
    for (int tries = 0;
         tries < 10 && !test::WaitFor([&] { return ui.Has("list_item_select_opt"); }, std::chrono::seconds(3)); ++tries)
        ui.Click("refresh_btn");
    // The loop above gives the list up to ten waits of 3 seconds, with a refresh after each that
    // fails, so about half a minute in all.
    ui.Click(Target("list_item_select_opt"));
    // The count must be exactly one, which holds only while every repetition leaves the disk with
    // a single file at most.
    ui.WaitText("select_total_label", "已选择1个文件");
}

// Each repetition uploads one small file, waits until the list of uploads is empty, and deletes
// the file from the disk again.
const bench::Measurement kUploads(RowsOf("disk_upload"), [] {
    const Running running;
    const driver::Driver& ui = running.ui;
    const test::TempFolder folder;
    ui.Click("opt_disk");
    ui.Wait("disk_tab_layout");
    return FiguresOf(bench::Repeat("disk upload", running.Watched(), 3, 7, [&](int done) {
        // A file of new content each time: the disk knows one that it had before by its digest.
        const std::string name = base::Format("small-%d.bin", done);
        // For `done` 3 this is small-3.bin, holding the letter d 200,000 times. The local files
        // stay until the temporary folder goes.
        bench::Require(base::WriteFileSafe(folder.Path() + name, std::string(200'000, static_cast<char>('a' + done))),
                       "no file to upload");
        ui.Click("opt_all_files");
        test::PickFiles(ui, "upload_file_btn", folder.Path(), {name});
        ui.Click("opt_file_upload");
        ui.Within(std::chrono::seconds(60)).Wait("text=暂无上传任务");
        // The file leaves the disk again, so that its list stays as long.
        TickTheFile(ui);
        ui.Click("delete_file_btn");
        // The watch for the message begins before the click that brings it up, as the message may
        // be gone again by the time the click returns.
        const driver::Sighting deleted(ui.InWindow("MsgTip"), "text=文件删除成功");
        ui.InWindow("CloudDiskAlertUI").Click("confirm_btn");
        deleted.Wait();
    }));
});

// The upload's file dialog alone, cancelled as its user does.
const bench::Measurement kFileDialog(RowsOf("file_dialog"), [] {
    const Running running;
    const driver::Driver& ui = running.ui;
    ui.Click("opt_disk");
    ui.Wait("disk_tab_layout");
    return FiguresOf(bench::Repeat("file dialog", running.Watched(), 3, 7, [&](int) {
        ui.Click("opt_all_files");
        ui.Click("upload_file_btn");
        // Escape must not be pressed before the dialog is there, or it would go to the client's
        // main window.
        bench::Await(test::FileDialogShows, "the file dialog does not open");
        ui.Press("escape");
        // A dialog still closing would pass for the next repetition's new one.
        bench::Await([] { return !test::FileDialogShows(); }, "the file dialog does not close");
    }));
});

const bench::Measurement kDownloads(RowsOf("disk_download"), [] {
    const Running running;
    const driver::Driver& ui = running.ui;
    // This replaces the account's settings from `Running` with a disk that already holds one file,
    // and so comes before the disk page is first opened. The file stays there, and each repetition
    // downloads it anew.
    running.simulator.ChangeAccount(
        "demo", R"({"cloudDisk": {"display": true, "signFlag": true, "files": [{"id": 1, "fileName": "served.bin",
            "fileSize": 300000, "generated": true, "fileType": 2, "fileStatus": 1, "finishTime": 1767000000000}]}})");
    const test::TempFolder folder;
    ui.Click("opt_disk");
    ui.Wait("disk_tab_layout");
    return FiguresOf(bench::Repeat("disk download", running.Watched(), 3, 7, [&](int) {
        TickTheFile(ui);
        test::PickFolder(ui, "download_file_btn", folder.Path());
        ui.Click("opt_file_download");
        ui.Within(std::chrono::seconds(60)).Wait("text=暂无下载任务");
        // Removing the file proves that the download wrote it, and lets the next one write to the
        // same name again.
        bench::Require(base::RemoveFile(folder.Path() + "served.bin"), "the download left no file");
    }));
});

const bench::Measurement kSwitch(RowsOf("account_switch"), [] {
    const Running running;
    const driver::Driver& ui = running.ui;
    return FiguresOf(bench::Repeat("account switch", running.Watched(), 3, 4, [&](int done) {
        // Even numbers go to the other account and odd ones back to demo, with which the client
        // starts. The numbers must therefore alternate without a gap.
        const bool toOther = done % 2 == 0;
        ui.Click("btn_header");
        ui.InWindow("PersonalDataUI").Click("btn_switch_account");
        const driver::Driver chooser = ui.InWindow("SwitchAccountUI");
        chooser.Wait("btn_login");
        const std::string id = toOther ? "text=ID: 88010002" : "text=ID: 88010001";
        // An account that the chooser lists is picked there; one that it does not list is logged
        // in by name and password. `Has` looks without waiting, hence the wait for the login
        // button first.
        if (chooser.Has(id)) {
            chooser.Click(id);
            chooser.Click("btn_login");
        } else {
            chooser.Click("btn_add");
            const driver::Driver login = ui.InWindow("SwithLoginUI");
            login.Wait("tab_login_type");
            // The form may open without the password fields in front, so the password login is
            // chosen where it is offered.
            if (login.Has("btn_pwd_login"))
                login.Click("btn_pwd_login");
            login.Type("edit_account", toOther ? "other" : "demo");
            login.Type("edit_pwd", toOther ? "other1234" : "demo1234");
            login.Click("btn_login");
        }
        // The name in the main window shows that the switch is complete, and the next one can
        // begin.
        ui.WaitText("lab_user_name", toOther ? "另一位用户" : "演示用户");
    }));
});

const bench::Measurement kRefresh(RowsOf("device_refresh"), [] {
    const Running running;
    const driver::Driver& ui = running.ui;
    return FiguresOf(bench::Repeat("device refresh", running.Watched(), 3, 15, [&](int) {
        // The tiles of the old list are still on the screen after the click, so a tile alone
        // proves nothing. With 4 requests counted before, the wait ends at the fifth, and only
        // then is the tile looked for.
        const size_t asked = running.simulator.Requests("/allPadList").size();
        ui.Click("refresh_padlist_btn");
        bench::Await([&] { return running.simulator.Requests("/allPadList").size() > asked; },
                     "the list is not asked for");
        ui.Wait(test::OnTile(2));
    }));
});

// The recording is made once, ahead of `Repeat`, so that its cost is not counted; the repetitions
// only open the list, play the recording and close both windows.
const bench::Measurement kVideoPlayer(RowsOf("video_player"), [] {
    const Running running;
    const driver::Driver& ui = running.ui;
    // One recording of a phone's screen, for the player to play.
    ui.Click(test::OnTile(1, "btn_more"));
    ui.Click("btn_record_pad");
    const driver::Driver viewer = test::PlayWindowOf(1);
    viewer.Click("btn_start_record");
    // Three seconds on the recorder's own clock make sure that there is something to play.
    viewer.WaitText("lab_time", "00:00:03");
    viewer.Click("btn_stop_record");
    const driver::Driver naming = driver::Driver().InWindow("CSaveMacroMsgBoxUI");
    naming.Type("edit_name_record", "bench");
    naming.Click("btn_record_name_ok");
    // Nothing here closes the play window: it goes by itself once the recording has its name.
    viewer.WaitNoWindow();
    return FiguresOf(bench::Repeat("video player", running.Watched(), 3, 10, [&](int) {
        ui.Click("btn_record_list");
        const driver::Driver list = ui.InWindow("RecordListUI");
        list.Click("btn_look_record");
        const driver::Driver player = ui.InWindow("VideoPlayer");
        player.Wait("lab_img");
        player.Click("btn_close");
        player.WaitNoWindow();
        list.Click("btn_close");
        list.WaitNoWindow();
    }));
});

} // namespace
