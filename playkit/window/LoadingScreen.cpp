/*
 * Runs the countdown as a chain of timer steps and settles when the screen goes away. Control may
 * be granted before or after the countdown ends: an early grant is turned away by Lift and made
 * good by the last step, while a late one lifts the screen itself.
 */
#include "window/LoadingScreen.h"

#include "base/Files.h"
#include "channel/WindowMessages.h"

namespace playkit {
namespace {

using namespace std::chrono_literals;

struct CountdownStep {
    int percent;
    const char* text;
};

constexpr CountdownStep kSteps[] = {{33, "正在加载基础服务… "}, {66, "正在构建运行环境… "}, {90, "正在连接至服务器…"}};

} // namespace

LoadingScreen::LoadingScreen(PlayWindow& window, ui::CControlUI& root)
    : m_window(window),
      m_screen(root.Find("vlay_ad_show")),
      m_image(root.Find("lab_ad_show")),
      m_progress(root.Find<ui::CProgressUI>("progess_ad")),
      m_state(root.Find("lab_load_state")),
      m_maximise(root.Find("max_btn")),
      m_rightBar(root.Find<ui::CContainerUI>("vlay_right_bar")) {
    LockTools(true);
}

void LoadingScreen::StartCountdown() {
    PostToMainWindow(WM_PC_PLAY_LOADING);
    m_screen->SetVisible(true);
    EnableWindow(m_window.Handle(), FALSE);
    Step(0);
}

void LoadingScreen::Step(int step) {
    if (step < std::ssize(kSteps)) {
        m_progress->SetValue(kSteps[step].percent);
        m_state->SetText(kSteps[step].text);
        m_window.Host().RequestLoadingImage();
        // The steps show 33, 66 and 90 percent a second apart, and the window takes input again
        // after the third second.
        return m_nextStep.Start(1s, [this, step] { Step(step + 1); });
    }
    EnableWindow(m_window.Handle(), TRUE);
    // Without a session online the screen stays at 90 percent until Lift is called from outside.
    if (m_window.Session().Online()) {
        m_progress->SetValue(100);
        m_nextStep.Start(100ms, [this] { Lift(); });
    }
}

void LoadingScreen::Lift() {
    // A pending step means that the countdown still runs, and its end looks at the session again.
    if (m_nextStep.IsPending())
        return;
    m_screen->SetVisible(false);
    LockTools(false);
}

void LoadingScreen::ShowImage(const std::string& path) {
    if (base::FileExists(path))
        m_image->SetBkImage(path);
}

void LoadingScreen::LockTools(bool locked) {
    m_maximise->SetEnabled(!locked);
    m_rightBar->SetEnabled(!locked);
    m_rightBar->SetMouseChildEnabled(!locked);
}

} // namespace playkit
