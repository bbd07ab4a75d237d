// The recording bar "hlay_record" of a window that was opened to record: the macro of the user's input and the video
// of the window start, pause and stop together, and are kept under one name. UI thread only.
#pragma once

#include "base/Lifetime.h"
#include "base/UiTimer.h"
#include "model/PlayWindow.h"
#include "player/MacroRecord.h"
#include "recorder/VideoRecorder.h"
#include "toolbar/ToolbarClients.h"

#include <chrono>

namespace playkit {

class ScreenRecording final : public RecordBar {
public:
    explicit ScreenRecording(PlayWindow& window);
    // A recording that runs still, or waits for its name, is dropped with its video.
    ~ScreenRecording();

    void StartRecord() override;
    void PauseRecord() override;
    void StopRecord() override;
    bool IsRecording() const override { return m_recording; }

private:
    // Says why when it cannot.
    bool StartVideo();
    // The look of the pause button.
    void SetRunning(bool running);
    void Tick();
    void ShowSeconds();
    // How long it has recorded, pauses left out. The timer's ticks come late on a busy machine, so the clock is read
    // from this and not counted by them.
    std::chrono::steady_clock::duration Recorded() const;
    // The video has failed: nothing of the recording is kept.
    void Abandon(const std::string& why);
    // Keeps both under the name, or neither: false, after telling the user, when either could not be kept.
    bool Save(const std::string& name, const std::string& macro, int seconds);
    void EndRecording();

    PlayWindow& m_window;
    player::MacroRecord m_macro;
    // Set on the writer's thread, which the recorder ends first.
    std::atomic<bool> m_videoFailed = false;
    VideoRecorder m_video;
    base::UiTimer m_clock;
    RECT m_sizeBox{};
    int m_seconds = 0;
    // Before the last start or resume, and since it.
    std::chrono::steady_clock::duration m_recordedBefore{};
    std::chrono::steady_clock::time_point m_runningSince;
    bool m_recording = false;
    bool m_paused = false;
    base::Lifetime m_lifetime;
};

} // namespace playkit
