/*
 * Starts uploads and downloads through the client's windows, notes each one once it is under way,
 * and at the end compares the notes with what the client's folders and the simulator hold.
 * PrepareService has to run first, because it finds the user folders that the record readers,
 * Finished and the verdict search. Install requests counted by Observe are the evidence for a
 * phone upload, while a disk upload is looked up in the client's finished lists. Settle waits on
 * that evidence, and AccountLeft excuses the phone uploads that a logout interrupts.
 * KillUploadServers acts on the simulator alone, overriding both upload paths for a while and then
 * lifting the overrides.
 */
#include "soak/Transfers.h"

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Text.h"
#include "base/Time.h"
#include "e2e/Client.h"
#include "e2e/FileDialogs.h"
#include "soak/Looks.h"
#include "soak/Step.h"
#include "support/Wait.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <thread>

namespace soak {
namespace {

using namespace std::chrono_literals;
using driver::Target;

// Parts are sent at a mebibyte a second, so that a large one is on its way for seconds. The first mebibytes of a part
// can still arrive within a tenth of a second, so that a kill that waited for a part to start could find it through.
constexpr char kSlowUploads[] = R"({"config_pan_pc_upload_speed_limit": "1"})";
// Also bounds the cut in KillUploadServers: half of it, 524,288 bytes, is the latest point at
// which a connection is dropped, which lies inside even the smallest file.
constexpr int kSmallestFile = 1 << 20;
constexpr int kLargestFile = 4 << 20;
constexpr int kDiskFiles = 3;
// Multiplied by the file's id, so the three files are 1.5, 3.0 and 4.5 MB.
constexpr int kDiskFileSize = 1'500'000;
// Compared with the download records that the client still lists, not with the number of downloads
// started.
constexpr int kMostDownloadsAtOnce = 5;
// The longest that the upload servers stay away, once a part was dropped.
constexpr int kMostServerOutageMs = 5000;
// Both are overridden together, or a part could get through on the path that was left alone.
constexpr const char* kPartPaths[] = {"/upload1/pan/resumeUpload", "/upload2/pan/resumeUpload"};
// The cloud disk's list of files, which the disk's page asks for at each reload.
constexpr char kDiskList[] = "/resource/post/panFileList";
// Each kind of finished transfer in the account's finished list.
constexpr int kFinishedUpload = 1;

// The client names the user folder after the way its user logged in: the account's name after a password, its phone
// number after an SMS, its id after a provider's page. The demo account's transfers may lie in any of them.
std::vector<std::string> UserFoldersOf(const Json::Value& account) {
    // An account without a phone number yields an empty name and one without an id yields "0";
    // neither names a folder. A name equal to the phone number must give its folder once, or each
    // transfer in it would be counted twice and judged a duplicate.
    std::vector<std::string> folders;
    for (const std::string& name : {account["userName"].asString(), account["mobilePhone"].asString(),
                                    std::to_string(account["userId"].asInt64())}) {
        const std::string folder = test::Client::DataFolder() + name + "\\";
        if (!name.empty() && name != "0" && std::ranges::find(folders, folder) == folders.end())
            folders.push_back(folder);
    }
    return folders;
}

// The client keeps one JSON file for each listed transfer in the "upload" or "download" folder of
// a user. What cannot be read is taken as empty text, and what does not parse is left out of the
// count.
std::vector<Json::Value> RecordsIn(const std::vector<std::string>& userFolders, const char* kind) {
    std::vector<Json::Value> records;
    for (const std::string& userFolder : userFolders) {
        const std::string folder = userFolder + kind + "\\";
        for (const std::string& name : base::ListFiles(folder)) {
            if (auto json = base::ParseJson(base::ReadFileBytes(folder + name).value_or("")))
                records.push_back(*json);
        }
    }
    return records;
}

// The finished lists of all the account's user folders, each oldest first.
std::vector<Json::Value> FinishedIn(const std::vector<std::string>& userFolders) {
    // A user folder whose list is missing or is not an array adds nothing, which is usual, since
    // the account may have logged in one way only.
    std::vector<Json::Value> finished;
    for (const std::string& userFolder : userFolders) {
        if (const auto list = base::ParseJson(base::ReadFileBytes(userFolder + "disk_list.txt").value_or(""));
            list && list->isArray())
            finished.insert(finished.end(), list->begin(), list->end());
    }
    return finished;
}

// A negative type counts entries of every type, as for the records still listed. With a type, a
// finished download of the same name is not taken for the upload.
size_t CountNamed(const std::vector<Json::Value>& list, const std::string& name, int type = -1) {
    return static_cast<size_t>(std::ranges::count_if(list, [&](const Json::Value& entry) {
        return entry["name"].asString() == name && (type < 0 || entry["type"].asInt() == type);
    }));
}

// The row of the upload window that shows the file.
Target RowOf(const std::string& name, const char* control) {
    // Looks for the control inside the list row that has the file's name, so that a status or
    // button of another upload is not picked. The names are unique because each takes a new number
    // from m_made.
    return Target(control).In(Target("kind=ListContainerElement").Having("text=" + name));
}

// What the client's log says of a transfer that went wrong.
void PrintLogOf(const std::vector<std::string>& names) {
    // Prints the first lines that mention one of the names, from the start of the log, and stops
    // at the limit. A line that holds both a file's name and its MD5 is printed once.
    constexpr int kMostLines = 30;
    int printed = 0;
    for (const std::string& line : util::StringU::Split(test::Client::Log(), "\n")) {
        if (printed < kMostLines &&
            std::ranges::any_of(names, [&](const std::string& name) { return line.find(name) != std::string::npos; })) {
            std::printf("    %s\n", line.c_str());
            ++printed;
        }
    }
}

} // namespace

// Only a reference to the simulator is kept, so it has to outlive this object. The folder is made
// here because MakeFile writes into it without checking.
Transfers::Transfers(const test::Simulator& simulator) : m_simulator(simulator) {
    base::EnsureFolder(Folder());
}

// Ends in a backslash, which callers rely on when they append a name or cut this prefix off a
// path.
std::string Transfers::Folder() {
    return base::ProgramFolder() + "soak-files\\";
}

// Const although it fills m_userFolders, which is mutable for this. The simulator answers the post
// with the account, and the folders are derived from that answer, so until this has run no record
// or finished upload is found.
void Transfers::PrepareService() const {
    Json::Value files(Json::arrayValue);
    for (int id = 1; id <= kDiskFiles; ++id) {
        files.append(base::JsonObject({{"id", id},
                                       {"fileName", base::Format("disk-%d.bin", id)},
                                       {"fileSize", kDiskFileSize * id},
                                       {"generated", true},
                                       {"fileType", 2},
                                       {"fileStatus", 1},
                                       {"finishTime", static_cast<Json::Int64>(1'767'000'000'000)}}));
    }
    m_userFolders = UserFoldersOf(m_simulator.Post(
        "/sim/accounts/demo",
        base::JsonObject(
            {{"cloudDisk", base::JsonObject({{"display", true}, {"signFlag", true}, {"files", files}})}})));
    m_simulator.SetConfig(kSlowUploads);
}

// Fills the file with random bytes and returns their MD5. The random content gives each upload an
// MD5 of its own, by which installs and files on the disk are matched to it later.
std::string Transfers::MakeFile(const std::string& name, std::mt19937_64& random) const {
    std::string bytes(static_cast<size_t>(Pick(random, kSmallestFile, kLargestFile)), '\0');
    // Writes eight bytes at a time and cuts the last word to fit: with 1,048,579 bytes the last
    // round starts at 1,048,576 and copies only 3.
    for (size_t i = 0; i < bytes.size(); i += 8) {
        const uint64_t word = random();
        std::memcpy(bytes.data() + i, &word, std::min<size_t>(8, bytes.size() - i));
    }
    // Thrown before the caller has noted the upload, so a file that was not written is not judged
    // as lost.
    if (!base::WriteFileSafe(Folder() + name, bytes))
        throw driver::Failure("the soak cannot write " + Folder() + name);
    return util::algorithm::CalcStringMD5(bytes);
}

void Transfers::UploadToPhones(const driver::Driver& ui, std::mt19937_64& random) {
    Upload upload{.name = base::Format("phones-%d.bin", ++m_made)};
    upload.md5 = MakeFile(upload.name, random);
    // The upload goes to the whole selection, so the devices to expect are those with the same
    // owner as PAD0001. The set must not stay empty, since an empty one marks an upload to the
    // disk.
    const std::string owner = m_simulator.Device("PAD0001")["userId"].asString();
    for (const Json::Value& device : m_simulator.Get("/sim/devices")) {
        if (device["userId"].asString() == owner)
            upload.devices.insert(device["padCode"].asString());
    }
    // The box is a toggle: clicking it while it is ticked would clear the selection.
    if (!ui.Wait("opt_sel_all").selected)
        ui.Click("opt_sel_all");
    ui.Click("btn_batch_upload");
    const driver::Driver window = ui.InWindow("CUpLoadUI");
    window.Click("opt_add_file");
    test::PickFiles(window, "btn_select_file", Folder(), {upload.name});
    // The picked file has to show in the window before the upload is started, or the click could
    // come with nothing to send.
    window.Wait(Target("file_name_btn").Having("text=" + upload.name));
    window.Click("btn_upload");
    std::printf("           the phones are sent %s\n", upload.name.c_str());
    // Noted right after the start and before the window is closed, so that the upload is still
    // judged if a later step here throws.
    m_uploads.push_back(std::move(upload));
    window.Click("opt_upload_queue");
    window.Click("btn_close1");
    window.WaitNoWindow();
}

void Transfers::OpenDisk(const driver::Driver& ui) const {
    ui.Click("opt_disk");
    ui.Wait("disk_tab_layout");
}

void Transfers::UploadToDisk(const driver::Driver& ui, std::mt19937_64& random) {
    // The devices stay empty, which is how Finished and the verdict tell a disk upload from one to
    // the phones. The number is shared with the phone uploads: phones-1.bin may be followed by
    // disk-up-2.bin.
    Upload upload{.name = base::Format("disk-up-%d.bin", ++m_made)};
    upload.md5 = MakeFile(upload.name, random);
    OpenDisk(ui);
    ui.Click("opt_all_files");
    test::PickFiles(ui, "upload_file_btn", Folder(), {upload.name});
    std::printf("           the disk is sent %s\n", upload.name.c_str());
    m_uploads.push_back(std::move(upload));
    ui.Click("opt_file_upload");
    ui.Click("opt_pad");
}

void Transfers::Download(const driver::Driver& ui, std::mt19937_64& random) {
    // Checked before the first click, so a skip here leaves the device page as it was.
    Need(RecordsIn(m_userFolders, "download").size() < kMostDownloadsAtOnce, "enough downloads run");
    OpenDisk(ui);
    ui.Click("opt_all_files");
    ui.Wait(Target("list_item_select_opt"));
    // A step given up leaves the client as it found it, on the page of devices.
    const auto giveUp = [&](const char* why) {
        ui.Click("opt_pad");
        // Throws Skip each time, so nothing after a call of giveUp runs.
        Need(false, why);
    };
    const std::vector<driver::Control> all = ui.FindAll("list_item_select_opt");
    // The wait above ensures at least one row; with none, the range would be 0 to -1, which the
    // distribution does not allow.
    const int file = Pick(random, 0, static_cast<int>(all.size()) - 1);
    const Target tick("list_item_select_opt#" + std::to_string(file));
    // One ticked file, whichever were ticked before.
    for (size_t index = 0; index < all.size(); ++index) {
        if (all[index].selected)
            ui.Click(Target("list_item_select_opt#" + std::to_string(index)));
    }
    // The list reloads when an upload to the disk ends, and a reload unticks every file: one just after the tick
    // takes it back.
    const size_t lists = m_simulator.Requests(kDiskList).size();
    ui.Click(tick);
    const Target ticked = Target("select_total_label").Having("text=已选择1个文件");
    // The label is the proof that exactly one file is chosen. If it does not come, the number of
    // list requests decides: a higher one means that a reload took the tick back, and the step is
    // skipped.
    if (!test::WaitFor([&] { return ui.Has(ticked); }, 10s)) {
        if (m_simulator.Requests(kDiskList).size() != lists)
            giveUp("the list reloaded under the tick");
        // No reload explains the missing tick, so this is not skipped as a known race but waited
        // for once more.
        ui.Wait(ticked);
    }
    // Numbered by the downloads noted so far: after two of them this is download-3. A step given
    // up below notes nothing, so the next one takes download-3 again, and the folder still holds
    // one download at most.
    const std::string folder = Folder() + base::Format("download-%zu", m_downloads.size() + 1);
    base::EnsureFolder(folder);
    // A reload also hides the button: one between the tick and the click leaves the click without a folder to ask
    // for.
    ui.Click("download_file_btn");
    const Target unticked = Target("select_total_label").Having("text=已选择0个文件");
    // Ends on the folder dialog or on the label that says no file is chosen, whichever shows
    // first.
    const bool answered = test::WaitFor([&] { return test::FileDialogShows() || ui.Has(unticked); });
    // A dialog may still be on its way when the label falls to zero, so it gets three more seconds
    // before the step is given up. If neither showed, the step goes on and the folder picker has
    // to deal with it.
    if (answered && !test::FileDialogShows() && !test::WaitFor(test::FileDialogShows, 3s))
        giveUp("the list reloaded before the click");
    test::FillFolderPicker(ui, folder);
    std::printf("           a file of the disk goes to %s\n", folder.substr(Folder().size()).c_str());
    // Noted only once the folder was handed over, as before that no download could land in it.
    m_downloads.push_back(folder);
    ui.Click("opt_pad");
}

// Worked out anew at each call from the finished lists and the observed installs, so a phone
// upload counts as under way until its install requests were passed to Observe.
bool Transfers::UploadsUnderWay() const {
    return std::ranges::any_of(m_uploads, [&](const Upload& upload) { return !upload.ended && !Finished(upload); });
}

std::string Transfers::KillUploadServers(std::mt19937_64& random, const std::function<void()>& startUpload) {
    // Skips before anything is overridden. With startUpload given, no upload needs to be running
    // yet.
    Need(startUpload || UploadsUnderWay(), "no upload under way");
    // Taken before the overrides, so that a part cut by an earlier kill is not mistaken for one of
    // this kill.
    const int64_t killedAt = CommonUtil::GetTimeStampMs();
    // A part on its way loses its connection at its next read, or once this much of it has come; so do those that
    // start while the servers are away.
    const int cutAt = Pick(random, 0, kSmallestFile / 2);
    // Stays in force without a limit on the number of requests until comeBack sets the times to
    // zero.
    for (const char* path : kPartPaths)
        m_simulator.Override(path, base::Format(R"({"dropAtByte": %d, "times": -1})", cutAt));
    const auto comeBack = [&] {
        for (const char* path : kPartPaths)
            m_simulator.Override(path, R"({"times": 0})");
    };
    // Started only once they are away, since a small part could be through before they went.
    try {
        if (startUpload)
            startUpload();
    } catch (...) {
        // A start that throws, even a Skip, must not leave the overrides behind, or later uploads
        // would go on being dropped.
        comeBack();
        throw;
    }
    // Stays null if no part is cut within the 30 seconds. That is no failure: the outage still
    // takes place and counts as a kill.
    Json::Value cutPart;
    (void)test::WaitFor(
        [&] {
            for (const Json::Value& request : m_simulator.Get("/sim/requests")) {
                // The ending matches both upload paths. The parameters of the first such request
                // are kept for the report, and the comma expression returns true to end the wait.
                if (request["path"].asString().ends_with("/pan/resumeUpload") && request["cut"].asBool() &&
                    request["at"].asInt64() >= killedAt)
                    return cutPart = request["params"], true;
            }
            return false;
        },
        30s);
    // Counted from the first cut part, or from the end of the wait if none came, so the servers
    // are away for longer than this in all.
    const int outageMs = Pick(random, 0, kMostServerOutageMs);
    // The outage itself, not a wait for something to happen.
    std::this_thread::sleep_for(std::chrono::milliseconds(outageMs));
    comeBack();
    ++m_kills;
    std::string what = "no part came";
    if (!cutPart.isNull()) {
        // The last part is shorter than the chunk size: for a file of 3,000,000 bytes in chunks of
        // 2,000,000, the part that starts at 2,000,000 has min(2,000,000, 1,000,000) = 1,000,000
        // bytes.
        const int64_t start = base::JsonField<int64_t>(cutPart, "start", 0);
        const int64_t length = std::min(base::JsonField<int64_t>(cutPart, "chunkSize", 0),
                                        base::JsonField<int64_t>(cutPart, "fileSize", 0) - start);
        const int64_t arrived = cutPart["panFileData"].asInt64();
        // Only a part broken off between its first and last byte counts: 400,000 of 1,000,000
        // bytes does, while 0 or all of them do not.
        m_partsCut += arrived > 0 && arrived < length ? 1 : 0;
        what =
            base::Format("a part was cut after %.2f of its %.2f MB", arrived / 1e6, static_cast<double>(length) / 1e6);
    }
    std::printf("           the upload servers were killed: %s\n", what.c_str());
    return base::Format("%s, away for %.1f s more", what.c_str(), outageMs / 1000.0);
}

// Counts one install for each device named in an install request and ignores other requests. Each
// request may be passed in only once, since a second pass would raise a count to 2, which is
// judged as a duplicate.
void Transfers::Observe(const Json::Value& request) {
    const std::string path = request["path"].asString();
    if (!path.ends_with("/pan/padInstall"))
        return;
    const Json::Value& params = request["params"];
    const std::optional<Json::Value> files = base::ParseJson(params["fileJson"].asString());
    // Indexing the first entry below needs a non-empty array.
    if (!files || !files->isArray() || files->empty())
        return;
    const std::string md5 = (*files)[0]["md5"].asString();
    // A list of "PAD0001,PAD0002" adds one install of the file to each of the two devices.
    for (const std::string& device : util::StringU::Split(params["padCodeList"].asString(), ","))
        ++m_installs[md5][device];
}

// The newest requests should have been observed before this, or an upload that has just finished
// is marked as ended. The mark excuses devices that got no install, but not a device that got two.
void Transfers::AccountLeft() {
    for (Upload& upload : m_uploads) {
        if (!upload.devices.empty() && !Finished(upload))
            upload.ended = true;
    }
}

void Transfers::Settle(const driver::Driver& ui, const std::function<void()>& takeRequests) {
    // Takes in the newest requests before it looks, as Finished knows only the installs already
    // observed. The pointers stay valid because nothing is added to m_uploads while this runs.
    const auto waiting = [&] {
        takeRequests();
        std::vector<const Upload*> left;
        for (const Upload& upload : m_uploads) {
            if (!upload.devices.empty() && !upload.ended && !Finished(upload))
                left.push_back(&upload);
        }
        return left;
    };
    if (waiting().empty())
        return;
    // Without the main window the uploads cannot be watched or restarted. They are not marked as
    // ended, so the final verdict still expects their installs.
    if (!Shows(ui, "btn_batch_upload")) {
        std::printf("phone uploads are under way, but the main window is not there to wait for them\n");
        return;
    }
    if (!ui.Wait("opt_sel_all").selected)
        ui.Click("opt_sel_all");
    ui.Click("btn_batch_upload");
    const driver::Driver window = ui.InWindow("CUpLoadUI");
    window.Click("opt_upload_queue");
    // A row that failed is started again, as its user would.
    const bool settled = test::WaitFor(
        [&] {
            for (const Upload* upload : waiting()) {
                // Looked up without waiting, because a row may be absent; only one that shows the
                // failure text is started again.
                const auto status = window.FindAll(RowOf(upload->name, "lab_status"));
                if (!status.empty() && status.front().text == "文件上传失败")
                    window.Click(RowOf(upload->name, "btn_queue_hand"));
            }
            return waiting().empty();
        },
        std::chrono::minutes(3));
    for (const Upload* upload : waiting()) {
        const auto status = window.FindAll(RowOf(upload->name, "lab_status"));
        std::printf("the upload %s to the phones has not finished: %s\n", upload->name.c_str(),
                    status.empty() ? "the window has no row of it" : ("its row says " + status.front().text).c_str());
    }
    if (settled) {
        window.Click("btn_close1");
        window.WaitNoWindow();
    }
}

// A phone upload is finished when each of its devices has at least one install: with PAD0001
// served and PAD0002 not, it is still under way. Repeated installs do not matter here;
// JudgePhoneUpload looks for them.
bool Transfers::Finished(const Upload& upload) const {
    if (upload.devices.empty()) {
        return CountNamed(FinishedIn(m_userFolders), upload.name, kFinishedUpload) > 0;
    }
    const auto installs = m_installs.find(upload.md5);
    return installs != m_installs.end() && std::ranges::all_of(upload.devices, [&](const std::string& device) {
               return installs->second.contains(device);
           });
}

bool Transfers::JudgeDiskUpload(const Upload& upload, const std::vector<Json::Value>& records,
                                const std::vector<Json::Value>& finished, const Json::Value& disk) const {
    const size_t listed = CountNamed(records, upload.name);
    const size_t done = CountNamed(finished, upload.name, kFinishedUpload);
    size_t held = 0;
    for (const Json::Value& file : disk)
        held += file["md5"].asString() == upload.md5 ? 1 : 0;
    // Finished once and no longer listed passes, and so does listed once and not finished. Neither
    // means lost, 0 + 0, and both mean duplicated, 1 + 1. The disk may hold no copy, as with an
    // upload still listed, but not two.
    if (done + listed == 1 && held <= 1)
        return true;
    std::printf("FAILED: the disk upload %s is finished %zu times and listed %zu times; the disk holds it %zu times\n",
                upload.name.c_str(), done, listed, held);
    PrintLogOf({upload.name, upload.md5});
    return false;
}

bool Transfers::JudgePhoneUpload(const Upload& upload) const {
    const auto found = m_installs.find(upload.md5);
    const std::map<std::string, int> none;
    // An upload without a single install is given the empty map, so that the loops below report
    // all its devices as missing.
    const std::map<std::string, int>& installs = found == m_installs.end() ? none : found->second;
    std::vector<std::string> twice, missing;
    for (const auto& [device, count] : installs) {
        if (count > 1)
            twice.push_back(device);
    }
    for (const std::string& device : upload.devices) {
        // An upload that ended with its login may lack devices, but the loop above has already
        // caught any device served twice.
        if (!upload.ended && !installs.contains(device))
            missing.push_back(device);
    }
    if (twice.empty() && missing.empty())
        return true;
    std::printf("FAILED: the upload %s to the phones was installed more than once on %s and never on %s\n",
                upload.name.c_str(), base::Join(twice, " ").c_str(), base::Join(missing, " ").c_str());
    PrintLogOf({upload.name, upload.md5});
    return false;
}

bool Transfers::JudgeDownload(const std::string& folder, const std::vector<Json::Value>& records) const {
    size_t complete = 0, partial = 0;
    for (const std::string& name : base::ListFiles(folder))
        ++(name.ends_with(".tessarune") ? partial : complete);
    // The backslash keeps download-1 from matching the paths in download-10.
    const std::string prefix = folder + "\\";
    const size_t listed = static_cast<size_t>(std::ranges::count_if(
        records, [&](const Json::Value& record) { return record["path"].asString().starts_with(prefix); }));
    // Passes with one whole file, nothing partial and no record, or with no whole file and one
    // record, whatever partial files lie beside it. A whole file that is still listed fails, as
    // does an empty folder without a record.
    if ((complete == 1 && listed == 0 && partial == 0) || (complete == 0 && listed == 1))
        return true;
    std::printf("FAILED: the download into %s left %zu files and %zu partial files, and is listed %zu times\n",
                folder.c_str(), complete, partial, listed);
    PrintLogOf({folder.substr(Folder().size())});
    return false;
}

// Reads the records once for all the uploads and downloads, so the client must have ended: a
// transfer moving from listed to finished between the reads could look lost or doubled.
bool Transfers::NoneLostOrDuplicated() const {
    const std::vector<Json::Value> uploadRecords = RecordsIn(m_userFolders, "upload");
    const std::vector<Json::Value> downloadRecords = RecordsIn(m_userFolders, "download");
    const std::vector<Json::Value> finished = FinishedIn(m_userFolders);
    const Json::Value disk = m_simulator.Post("/sim/accounts/demo")["cloudDisk"]["files"];
    bool sound = true;
    size_t phones = 0, ended = 0, done = 0;
    for (const Upload& upload : m_uploads) {
        const bool judged =
            upload.devices.empty() ? JudgeDiskUpload(upload, uploadRecords, finished, disk) : JudgePhoneUpload(upload);
        // The judgement is made before it is combined, so that one bad transfer does not keep the
        // later ones from being checked and printed.
        sound = judged && sound;
        phones += upload.devices.empty() ? 0 : 1;
        ended += upload.ended ? 1 : 0;
        done += Finished(upload) ? 1 : 0;
    }
    for (const std::string& folder : m_downloads)
        sound = JudgeDownload(folder, downloadRecords) && sound;
    std::printf("transfers: %zu uploads to phones and %zu to the disk, %zu finished, %zu ended with their login; "
                "%zu downloads; the upload servers were killed %d times and cut %d parts on their way: %s\n",
                phones, m_uploads.size() - phones, done, ended, m_downloads.size(), m_kills, m_partsCut,
                sound ? "none lost or duplicated" : "LOST OR DUPLICATED");
    return sound;
}

} // namespace soak
