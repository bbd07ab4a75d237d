// Plays the client's part for one viewer: it has a main window, starts PadViewer.exe, and holds the other end of its
// channel. For tests and benches; one thread drives it. The viewer ends with it.
#pragma once

#include "base/Process.h"
#include "channel/MsgMgr.h"
#include "channel/PlayParams.h"
#include "device/Phone.h"
#include "device/ScreenMarks.h"
#include "driver/Driver.h"

namespace test {

class StandInClient {
public:
    struct Posted {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;

        bool operator==(const Posted&) const = default;
    };

    static constexpr const char* kAccount = "demo user";
    static constexpr const char* kSession = "secret-session";

    StandInClient();
    ~StandInClient();

    // What the client would say of a healthy Android phone.
    channel::PlayParams ParamsFor(const sim::Phone& phone) const;

    // Whether the secret part of the parameters waits in the mailbox when the viewer starts.
    enum class Secrets { Given, Withheld };

    // Returns as soon as the process exists. What was heard of an earlier viewer is forgotten.
    void Start(const channel::PlayParams& params, Secrets secrets = Secrets::Given);
    const base::Process& Viewer() const { return *m_viewer; }
    // Null until the viewer has told it.
    HWND ViewerWindow() const;

    void Send(const channel::to_viewer::Any& message) { m_channels.SendMsg(m_padCode, message); }
    // Into another device's mailboxes, as for that device's next viewer.
    void SendTo(const std::string& padCode, const channel::to_viewer::Any& message) {
        m_channels.SendMsg(padCode, message);
    }
    // Sends the switch, and talks to the viewer under the new code from then on.
    void SwitchTo(const channel::PlayParams& params);

    // The bodies of the viewer's messages of one kind so far, oldest first.
    template <class Message>
    auto Heard() const {
        std::vector<decltype(Message::body)> bodies;
        for (const channel::to_client::Any& any : m_heard.Snapshot()) {
            if (const auto* message = std::get_if<Message>(&any))
                bodies.push_back(message->body);
        }
        return bodies;
    }

    std::vector<Posted> PostedToMainWindow() const { return m_posted.Snapshot(); }
    void CloseMainWindow();

private:
    static LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    base::Guarded<std::vector<channel::to_client::Any>> m_heard;
    base::Guarded<std::vector<Posted>> m_posted;
    HWND m_mainWindow = nullptr;
    std::jthread m_mainWindowThread;
    channel::MsgMgr m_channels;
    std::string m_padCode;
    base::ProcessGroup m_programs;
    std::optional<base::Process> m_viewer;
};

// Nothing unless that part of the screen shows a simulated phone's whole screen.
std::optional<sim::ScreenReading> ReadPhoneOnScreen(const RECT& area);

} // namespace test
