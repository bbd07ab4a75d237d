// Keeps the pictures of the tiles in view current: from preview streams, from the paas service or from the service's
// screenshots. Nothing is fetched while the main window is hidden or minimised. UI thread.
#pragma once

#include "base/UiTimer.h"
#include "players/PlayerRegistry.h"
#include "players/ThumbnailDownloads.h"
#include "service/api/Screenshots.h"
#include "shell/PadPicture.h"

#include <functional>

class ScreenShotAdapter final {
public:
    // While `isGroupMode` answers true, group control sends its own input, and the previews no keep-alive of theirs.
    explicit ScreenShotAdapter(std::function<bool()> isGroupMode);

    // The tiles in view that need screenshots, and those that offer a preview stream. Each replaces the former set.
    void SetPadList(std::vector<PadThumbItem> pads);
    void SetVisiblePads(std::vector<int> padIds);
    // The player of a tile in view has connected.
    void StartPadPreview(int padId);
    void RemovePlayer(int padId);
    // The player of that id has ended: removed while it is still the device's preview, and true then.
    bool RemoveEndedPlayer(int padId, unsigned playerId);
    // The list is about to be loaded anew.
    void CloseAllPlayers();

private:
    void RequestPaasTokens();
    // The reply with the screenshot tokens has come: a device that got none takes the service's screenshots.
    void AddPendingPads();
    void FallBackToScreenshot(int padId);
    void ScreenshotPass();
    void OnScreenshots(const std::vector<PadScreenshotInfo>& screenshots);
    void PaasPass();
    void PreviewPass();
    void GrabPreviewFrame(int padId, YunPlayer& player);
    void ShowPreviewFrame(int padId, YunPlayer& player);
    // The previews of a long unchanged screen must not be dropped as idle.
    void KeepAlivePlayers();

    // Pad codes by id, for each way of getting a screenshot.
    std::map<int, std::string> m_service;
    std::map<int, std::string> m_paas;
    // The shortest that the service has named for the present devices.
    std::optional<std::chrono::milliseconds> m_period;
    // The number of the preview frame that each tile was given last.
    std::map<int, std::uint64_t> m_shownFrames;

    const std::function<bool()> m_isGroupMode;
    base::Lifetime m_lifetime;
    // Ends the reply for a former set of devices.
    base::Lifetime m_listing;
    base::UiTimer m_screenshotTimer;
    base::UiTimer m_paasTimer;
    base::UiTimer m_previewTimer;
    base::UiTimer m_keepAliveTimer;
    PlayerRegistry m_previews{UIType::Capture};
    ThumbnailDownloads m_downloads;
};
