// Starts one PadViewer per device, carries its messages to the UI thread and watches it until its process has ended.
// No viewer outlives the client. UI thread, except for Send.
#pragma once

#include "base/Process.h"
#include "base/UiTimer.h"
#include "channel/ViewerStart.h"
#include "play/PlayTarget.h"

class ViewerLauncher : public PlayTarget {
public:
    struct Listener {
        std::function<void(const std::string& padCode, const channel::to_client::Any& message)> onMessage;
        // The viewer's window or process has ended, whether it said so or not, or the viewer has stopped reading
        // its channel, which is then given up.
        std::function<void(const std::string& padCode)> onGone;
    };

    explicit ViewerLauncher(Listener listener);

    bool Open(const channel::PlayParams& params) override;
    bool IsReachable(const std::string& padCode) const override;
    void Send(const std::string& padCode, const channel::to_viewer::Any& message) override;
    void Close(const std::string& padCode) override;

    // The viewer is ended by force unless it obeys in time. Until it is gone it still counts as playing the device.
    void AskToClose(const std::string& padCode, int reason);
    // Has the viewer of one device play another, which nobody plays now.
    [[nodiscard]] bool Switch(const std::string& formerCode, const channel::PlayParams& params);

    // From now on one viewer waits in standby, started a little later, so that the next Open need not wait for a
    // process to start. It is no device's viewer until Open takes it, and is replaced after.
    void PrepareStandby();

    // Tells the listener of every viewer that has gone. Runs by itself as well, five times a second.
    void CheckViewers();
    // For the program's end: gives the closed viewers a moment to save what they must.
    void Stop();

private:
    using Clock = std::chrono::steady_clock;

    struct Viewer {
        base::Process process;
        std::string padCode;
        HWND window = nullptr;
        // It has given the device up, and only its process is left to end.
        bool released = false;
        std::optional<Clock::time_point> deadline;

        bool IsGone() const { return !process.IsRunning() || (window && !IsWindow(window)); }
    };

    Viewer* Find(const std::string& padCode);
    void OnMessage(const std::string& padCode, const channel::to_client::Any& message);
    bool TakeWindow(const std::string& padCode, HWND window);
    void Watch();

    const Listener m_listener;
    base::ProcessGroup m_group;
    std::vector<Viewer> m_viewers;
    base::UiTimer m_watchdog;
    bool m_standbyWanted = false;
    std::optional<channel::StandbyViewer> m_standby;
    base::UiTimer m_standbyStart;
    base::Lifetime m_lifetime;
};
