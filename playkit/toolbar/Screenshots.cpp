#include "toolbar/Screenshots.h"

#include "base/FileManager.h"
#include "base/Files.h"
#include "base/IniFile.h"
#include "base/Log.h"
#include "base/ShotFolders.h"
#include "popups/PlayBoxes.h"
#include "session/DataManager.h"

namespace playkit {
namespace {

using namespace std::chrono_literals;

constexpr int kCountdownSeconds = 3;
// A host whose request fails starts no countdown.
constexpr auto kPatience = 10s;
constexpr int kLastBlink = 3;
constexpr char kTipSection[] = "DEVICE_CODE";

// Has a key for each device on which the user has seen the tip.
base::IniFile ShotRecord() {
    return base::IniFile(base::ProgramFolder() + "ShutcutRecord.ini");
}

std::string NearestExistingFolder(std::string folder) {
    while (!folder.empty() && !base::FolderExists(folder)) {
        const std::size_t separator = folder.rfind('\\');
        folder.resize(separator == std::string::npos ? 0 : separator);
    }
    return folder;
}

} // namespace

void Screenshots::ScreenshotClick() {
    m_view.SetEnabled(ToolKind::Screenshot, false);
    m_countdown.Start(kPatience, [this] { ShowShutCutWaitingImage(0); });
    m_window.Host().TakeScreenshot(m_window.State().IsLandscape() ? 90 : 0);
}

void Screenshots::ShowShutcutWaiting() {
    ShowShutCutWaitingImage(kCountdownSeconds);
}

void Screenshots::ShowShutCutWaitingImage(int secondsLeft) {
    const bool waiting = secondsLeft > 0;
    m_view.SetEnabled(ToolKind::Screenshot, !waiting);
    m_view.SetIcon(ToolKind::Screenshot,
                   waiting ? base::Format("file='PadViewer/img/shutcut%d.png' tint='accent'", secondsLeft)
                           : InfoOf(ToolKind::Screenshot).icon);
    if (waiting)
        m_countdown.Start(1s, [this, secondsLeft] { ShowShutCutWaitingImage(secondsLeft - 1); });
}

void Screenshots::UpdateDirImg(int step) {
    const bool lit = step % 2 == 0 && step < kLastBlink;
    m_view.SetIcon(ToolKind::ScreenshotFolder,
                   lit ? "PadViewer/img/image_dir2.png" : InfoOf(ToolKind::ScreenshotFolder).icon);
    m_view.SetSelected(ToolKind::ScreenshotFolder, lit);
    if (step == 0)
        ShowTipOnce();
}

void Screenshots::ShowTipOnce() {
    const std::string& padCode = m_window.State().pad.padCode;
    if (!m_view.ButtonRect(ToolKind::ScreenshotFolder) || !ShotRecord().GetText(kTipSection, padCode).empty())
        return;
    ShotRecord().SetText(kTipSection, padCode, "1");
    m_tip = std::make_unique<CToolTipsUI>(m_window.Handle());
    m_tip->CreateWnd();
    PlaceTip();
}

void Screenshots::PlaceTip() {
    const auto button = m_view.ButtonRect(ToolKind::ScreenshotFolder);
    if (m_tip && button)
        m_tip->PointAt(*button);
    else
        m_tip.reset();
}

void Screenshots::OpenShutcutImageDir() {
    const PlayState& state = m_window.State();
    const std::int64_t user = DataManager::instance().User().externalUserId;
    const std::string folder =
        NearestExistingFolder(state.LeadsGroup() ? base::BatchShotFolder(user)
                                                 : base::ShotFolder(user, state.pad.padName, state.pad.padCode));
    if (folder.empty())
        return ShowPlayMsgBox(m_window.Handle(), "path is emtpty");
    if (!base::OpenFolder(folder))
        TS_LOG_ERROR("%s could not be opened", folder.c_str());
}

} // namespace playkit
