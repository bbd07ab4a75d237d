// The launcher with real viewers, each playing a simulated phone for a stand-in of the client's main window.

#include "play/ViewerLauncher.h"
#include "base/Handles.h"
#include "play/StandInClient.h"
#include "support/Wait.h"

#include <gtest/gtest.h>
#include <tlhelp32.h>

namespace to_viewer = channel::to_viewer;

namespace {

// Every thread of the process stops where it is, its channel's among them. One that has just ended is passed over.
void Freeze(DWORD pid) {
    const base::UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 thread{.dwSize = sizeof(THREADENTRY32)};
    for (BOOL more = Thread32First(snapshot.get(), &thread); more; more = Thread32Next(snapshot.get(), &thread)) {
        if (thread.th32OwnerProcessID != pid)
            continue;
        if (const base::UniqueHandle handle(OpenThread(THREAD_SUSPEND_RESUME, FALSE, thread.th32ThreadID)); handle)
            SuspendThread(handle.get());
    }
}

class ViewerLauncherTest : public testing::Test {
protected:
    ~ViewerLauncherTest() override { m_launcher.Stop(); }

    // The process of the viewer that has said that it shows the device.
    DWORD WaitForWindow(const std::string& padCode) {
        DWORD pid = 0;
        EXPECT_TRUE(test::WaitFor([&] {
            const auto found = m_windows.find(padCode);
            return found != m_windows.end() && GetWindowThreadProcessId(found->second, &pid);
        }));
        return pid;
    }

    sim::Phone m_first{"PAD0001"};
    sim::Phone m_second{"PAD0002"};
    test::StandInClient m_host;
    std::map<std::string, HWND> m_windows;
    std::set<std::string> m_heard;
    std::vector<std::string> m_gone;
    ViewerLauncher m_launcher{{.onMessage =
                                   [this](const std::string& padCode, const channel::to_client::Any& message) {
                                       m_heard.insert(padCode);
                                       if (const auto* created = std::get_if<channel::to_client::WndCreate>(&message))
                                           m_windows[padCode] = static_cast<HWND>(LongToHandle(created->body));
                                   },
                               // As the client does: the viewer is asked to close, and its device is free.
                               .onGone =
                                   [this](const std::string& padCode) {
                                       m_gone.push_back(padCode);
                                       m_launcher.Close(padCode);
                                   }}};
};

} // namespace

TEST_F(ViewerLauncherTest, AViewerWhoseChannelIsGivenUpCountsAsGoneButOneThatSwitchesDoesNot) {
    ASSERT_TRUE(m_launcher.Open(m_host.ParamsFor(m_first)));
    const DWORD viewer = WaitForWindow("PAD0001");
    ASSERT_TRUE(m_launcher.Switch("PAD0001", m_host.ParamsFor(m_second)));
    m_launcher.CheckViewers();
    EXPECT_TRUE(m_gone.empty());

    // Heard from under its new code, and then frozen with two records waiting for it.
    ASSERT_TRUE(test::WaitFor([&] { return m_heard.contains("PAD0002"); }));
    Freeze(viewer);
    m_launcher.Send("PAD0002", to_viewer::SetWndCnt{1});
    m_launcher.Send("PAD0002", to_viewer::SetWndCnt{2});
    ASSERT_TRUE(test::WaitFor([&] { return !m_launcher.IsReachable("PAD0002"); }));
    m_launcher.CheckViewers();
    EXPECT_EQ(m_gone, std::vector<std::string>{"PAD0002"});
}
