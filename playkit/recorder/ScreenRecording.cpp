/*
 * Runs the recording bar: video, macro and clock start together, pause together and end together.
 * The video starts first because it can fail; the macro, the clock and the look of the bar follow.
 * A stop completes the video, asks for a name and then keeps both files or neither. A failure on
 * the writer's thread sets `m_videoFailed` and posts a task that abandons the recording on the UI
 * thread. Every way out of a recording while the window lives goes through `EndRecording`.
 */
#include "recorder/ScreenRecording.h"

#include "base/Files.h"
#include "base/Path.h"
#include "base/Time.h"
#include "channel/WindowMessages.h"
#include "popups/PlayBoxes.h"
#include "session/DataManager.h"
#include "widgets/SaveMacroMsgBoxUI.h"

namespace playkit {
namespace {

using namespace std::chrono_literals;
using widgets::CSaveMacroMsgBoxUI;

constexpr const char* kBusy = "您已有设备在进行宏录制";
constexpr const char* kFolderFailed = "录屏文件夹无法写入，录制未能开始";
constexpr const char* kEncoderFailed = "录屏编码器无法启动，录制未能开始";
constexpr const char* kVideoFailed = "录屏文件写入失败，本次录制已停止";
constexpr const char* kMacroNotSaved = "宏文件保存失败，本次录制未保存，请检查录屏文件夹";
constexpr const char* kVideoNotSaved = "录屏文件保存失败，本次录制未保存，请检查录屏文件夹";

} // namespace

ScreenRecording::ScreenRecording(PlayWindow& window) : m_window(window) {}

// The session was given `m_macro` by reference, so it is told to stop here, before the members go.
// The video's own destructor then deletes a file that has no name yet.
ScreenRecording::~ScreenRecording() {
    m_window.Session().StopMacroRecord();
}

void ScreenRecording::StartRecord() {
    if (m_recording)
        return;
    if (DataManager::instance().recordCount >= 1 || VideoRecorder::IsAnyRecording())
        return ShowPlayMsgBox(m_window.Handle(), kBusy);
    m_window.Host().Report("padscreenpage_record_click");
    if (util::Path::GetPlayRecordPath().empty())
        return ShowPlayMsgBox(m_window.Handle(), kFolderFailed);
    // Nothing has been changed yet, so a failed start needs no undoing.
    if (!StartVideo())
        return;

    m_recording = true;
    m_paused = false;
    m_macro.Start();
    m_window.Session().StartMacroRecord(m_macro);
    m_sizeBox = m_window.Frame().GetAttributes().sizeBox;
    // The video's size is fixed when it starts, so the window loses its resize border until
    // `EndRecording` gives it back.
    m_window.Frame().SetSizeBox({});
    m_seconds = 0;
    m_recordedBefore = {};
    m_runningSince = std::chrono::steady_clock::now();
    ShowSeconds();
    SetRunning(true);
    m_clock.Start(1s, [this] { Tick(); });
    ui::CControlUI& root = *m_window.Ui().GetRoot();
    root.Find("hlay_record_start")->SetVisible(false);
    root.Find("hlay_record_stop_pause")->SetVisible(true);
}

bool ScreenRecording::StartVideo() {
    // Cleared before `Init`, as the writer's thread may fail as soon as it runs.
    m_videoFailed = false;
    const base::LifetimeToken bar = m_lifetime.Token();
    // Runs on the writer's thread, so it touches only the atomic flag and leaves the rest to the
    // UI thread. The token ties the task to this bar, and `m_recording` makes it do nothing if a
    // stop has dealt with the failure first.
    const auto onFailed = [this, bar] {
        m_videoFailed = true;
        CMessageWindow::instance().PostTask(bar, [this] {
            if (m_recording)
                Abandon(kVideoFailed);
        });
    };
    switch (m_video.Init(m_window.Handle(), onFailed)) {
    case VideoRecorder::StartResult::Started:
        return true;
    case VideoRecorder::StartResult::Busy:
        ShowPlayMsgBox(m_window.Handle(), kBusy);
        return false;
    case VideoRecorder::StartResult::NoFolder:
    case VideoRecorder::StartResult::FileFailed:
        ShowPlayMsgBox(m_window.Handle(), kFolderFailed);
        return false;
    case VideoRecorder::StartResult::EncoderFailed:
        ShowPlayMsgBox(m_window.Handle(), kEncoderFailed);
        return false;
    }
    return false;
}

void ScreenRecording::PauseRecord() {
    if (!m_recording)
        return;
    // Read before `m_paused` flips, since `Recorded` depends on it. Pausing after 5.3 s stores 5.3
    // s; resuming reads the same 5.3 s back, and the time in between is not counted.
    m_recordedBefore = Recorded();
    m_paused = !m_paused;
    m_runningSince = std::chrono::steady_clock::now();
    m_macro.Pause(m_paused);
    m_video.StartTime(m_paused);
    SetRunning(!m_paused);
    if (m_paused)
        m_clock.Stop();
    else
        Tick();
}

std::chrono::steady_clock::duration ScreenRecording::Recorded() const {
    return m_recordedBefore +
           (m_paused ? std::chrono::steady_clock::duration{} : std::chrono::steady_clock::now() - m_runningSince);
}

// The pause button says what it will do.
void ScreenRecording::SetRunning(bool running) {
    auto* pause = m_window.Ui().GetRoot()->Find<ui::CButtonUI>("btn_pause_record");
    pause->SetText(running ? "暂停录制操作" : "恢复录制操作");
    pause->SetIcon(running ? "PadViewer/pause_record.png" : "PadViewer/start_record.png");
}

// Shows the whole seconds and sets the timer again for the rest of the current one: at 3.25 s it
// shows 3 and comes back in 750 ms. A late tick thus does not delay those after it.
void ScreenRecording::Tick() {
    const auto recorded = Recorded();
    m_seconds = static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(recorded).count());
    ShowSeconds();
    // At the next whole second.
    const auto left = 1s - (recorded - std::chrono::duration_cast<std::chrono::seconds>(recorded));
    // Rounded up: a timer that fired a fraction of a millisecond early would still show the old
    // second.
    m_clock.Start(std::chrono::ceil<std::chrono::milliseconds>(left), [this] { Tick(); });
}

void ScreenRecording::ShowSeconds() {
    m_window.Ui().GetRoot()->Find("lab_time")->SetText(util::time::FormatHMS(m_seconds));
}

void ScreenRecording::StopRecord() {
    if (!m_recording)
        return;
    m_clock.Stop();
    // Returns once the writer's thread has ended, so `m_videoFailed` is final below, even for an
    // error in writing the file's end.
    m_video.Stop();
    if (m_videoFailed)
        return Abandon(kVideoFailed);
    m_seconds = static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(Recorded()).count());
    ShowSeconds();

    CSaveMacroMsgBoxUI box(m_window.Handle(), CSaveMacroMsgBoxUI::Page::RecordName);
    box.SetNameCheck(player::CheckNewRecordingName);
    const base::LifetimeToken window = m_window.Token();
    box.Run();
    // The box handles messages while it is open, and the window may be closed meanwhile, taking
    // this object with it. Only locals may be used until this check.
    if (!window.Alive())
        return;

    const std::string name = box.GetName();
    m_window.Session().StopMacroRecord();
    const std::string macro = m_macro.Finish();
    // No name means that the user does not keep the recording.
    if (name.empty()) {
        m_video.Discard();
        return EndRecording();
    }
    // `EndRecording` sets `m_seconds` to zero, but the macro's file name needs it.
    const int seconds = m_seconds;
    EndRecording();
    if (!Save(name, macro, seconds))
        return;
    PostToMainWindow(WM_PC_MACRO_SAVED, static_cast<WPARAM>(m_window.State().pad.Grade()));
    m_window.ClosePlayWindow();
}

bool ScreenRecording::Save(const std::string& name, const std::string& macro, int seconds) {
    // A macro without its video, or a video without its macro, would hold the name and be of no use.
    const std::string folder = util::Path::GetPlayRecordPath();
    const char* failure = nullptr;
    // The macro goes first: once `MakeFileName` succeeds, the recorder forgets its file and
    // `Discard` could no longer delete it.
    if (!player::SaveMacroFile(folder, name, seconds, macro)) {
        failure = kMacroNotSaved;
        m_video.Discard();
    } else if (!m_video.MakeFileName(name)) {
        failure = kVideoNotSaved;
        m_video.Discard();
        base::RemoveFile(folder + player::MacroFileName(name, seconds));
    }
    if (failure)
        ShowPlayMsgBox(m_window.Handle(), failure);
    return !failure;
}

void ScreenRecording::Abandon(const std::string& why) {
    m_clock.Stop();
    m_window.Session().StopMacroRecord();
    m_macro.Finish();
    m_video.Discard();
    EndRecording();
    ShowPlayMsgBox(m_window.Handle(), why);
}

// Resets the bar only. The caller has stopped the macro, and names or discards the video itself.
void ScreenRecording::EndRecording() {
    m_recording = false;
    m_paused = false;
    m_seconds = 0;
    ShowSeconds();
    SetRunning(true);
    m_clock.Stop();
    m_window.Frame().SetSizeBox(m_sizeBox);
    ui::CControlUI& root = *m_window.Ui().GetRoot();
    root.Find("hlay_record_start")->SetVisible(true);
    root.Find("hlay_record_stop_pause")->SetVisible(false);
}

} // namespace playkit
