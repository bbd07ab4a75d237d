#include "players/ScreenShotAdapter.h"

#include "base/MessagePayload.h"
#include "service/DataManager.h"
#include "shell/PageManage.h"
#include "shell/WindowMessages.h"
#include "telemetry/ReportHelper.h"

#include <algorithm>
#include <cstring>

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kDefaultPeriod = 2s;
constexpr auto kPreviewPeriod = 200ms;
constexpr auto kHiddenPeriod = 200ms;
constexpr size_t kTokensPerRequest = 100;
constexpr auto kKeepAlivePeriod = 2min;

bool IsMainWindowShown() {
    const HWND window = GetMainHwnd();
    return IsWindowVisible(window) && !IsIconic(window);
}

std::optional<PaasScreenshotToken> TokenOf(int padId) {
    const auto data = CDataManager::instance().Data();
    const auto found = data->screenshotTokens.find(padId);
    return found == data->screenshotTokens.end() ? std::nullopt : std::optional(found->second);
}

ui::Bitmap Upright(const FrameBuffer& frame) {
    ui::Bitmap bitmap{.width = frame.width, .height = frame.height};
    bitmap.pixels.resize(static_cast<size_t>(frame.width) * frame.height);
    const size_t rowBytes = frame.width * sizeof(ui::Pixel);
    for (int y = 0; y < frame.height; ++y)
        std::memcpy(bitmap.Row(frame.height - 1 - y), frame.pixels.data() + y * rowBytes, rowBytes);
    return bitmap;
}

} // namespace

ScreenShotAdapter::ScreenShotAdapter(std::function<bool()> isGroupMode)
    : m_isGroupMode(std::move(isGroupMode)), m_downloads([this, token = m_lifetime.Token()](int padId) {
          CMessageWindow::instance().PostTask(token, [this, padId] { FallBackToScreenshot(padId); });
      }) {
    KeepAlivePlayers();
}

// Screenshots.

void ScreenShotAdapter::SetPadList(std::vector<PadThumbItem> pads) {
    m_service.clear();
    m_paas.clear();
    m_period.reset();
    m_listing.Renew();
    m_downloads.ClearTasks();
    std::vector<int> padIds;
    for (PadThumbItem& pad : pads) {
        if (pad.enableStatus == "0")
            continue;
        (pad.paas ? m_paas : m_service).emplace(pad.padId, std::move(pad.padCode));
        padIds.push_back(pad.padId);
    }
    if (!padIds.empty())
        ReportHelper::instance().SetCapturePads(padIds);
    RequestPaasTokens();
    ScreenshotPass();
    PaasPass();
}

void ScreenShotAdapter::RequestPaasTokens() {
    std::vector<int> padIds;
    const auto send = [&] {
        api::RequestPaasScreenshotTokens(std::exchange(padIds, {}), false).Send(m_listing, [this](const auto&) {
            AddPendingPads();
        });
    };
    for (const auto& [padId, padCode] : m_paas) {
        if (!TokenOf(padId))
            padIds.push_back(padId);
        if (padIds.size() == kTokensPerRequest)
            send();
    }
    if (!padIds.empty())
        send();
}

void ScreenShotAdapter::AddPendingPads() {
    for (const auto& [padId, padCode] : m_paas) {
        if (!TokenOf(padId))
            m_service.emplace(padId, padCode);
    }
    PaasPass();
}

void ScreenShotAdapter::FallBackToScreenshot(int padId) {
    m_service.insert(m_paas.extract(padId));
}

void ScreenShotAdapter::ScreenshotPass() {
    if (m_service.empty() || !IsMainWindowShown())
        return m_screenshotTimer.Start(kHiddenPeriod, [this] { ScreenshotPass(); });

    m_screenshotTimer.Stop();
    std::vector<std::string> codes;
    for (const auto& [padId, padCode] : m_service)
        codes.push_back(padCode);
    api::RequestScreenshots(codes).Send(m_listing, [this](const auto& reply) {
        OnScreenshots(reply.value);
        m_screenshotTimer.Start(m_period.value_or(kDefaultPeriod), [this] { ScreenshotPass(); });
    });
}

void ScreenShotAdapter::OnScreenshots(const std::vector<PadScreenshotInfo>& screenshots) {
    for (const PadScreenshotInfo& info : screenshots) {
        if (const std::chrono::milliseconds period(info.screenFrequency); period > 0ms)
            m_period = std::min(period, m_period.value_or(period));
        const auto pad = std::ranges::find_if(m_service, [&](const auto& each) { return each.second == info.padCode; });
        if (pad != m_service.end() && IsMainWindowShown())
            m_downloads.AddTask({.padId = pad->first, .padCode = info.padCode, .url = info.screenshotImgUrl});
    }
}

void ScreenShotAdapter::PaasPass() {
    const bool shown = IsMainWindowShown();
    for (const auto& [padId, padCode] : m_paas) {
        const auto token = shown ? TokenOf(padId) : std::nullopt;
        if (!token)
            continue;
        m_service.erase(padId);
        m_downloads.AddTask({padId, padCode, token->screenshotUrl, true, token->screenshotToken});
    }
    if (!m_paas.empty())
        m_paasTimer.Start(shown ? kDefaultPeriod : kHiddenPeriod, [this] { PaasPass(); });
}

// Previews.

void ScreenShotAdapter::SetVisiblePads(std::vector<int> padIds) {
    for (const auto& [padId, player] : m_previews.GetPlayers()) {
        if (std::ranges::count(padIds, padId) == 0)
            RemovePlayer(padId);
    }
    std::vector<int> started;
    for (const int padId : padIds) {
        const auto pad = PadDataManager::instance().FindByPadId(padId);
        if (pad && pad->IsUsable() && !m_previews.GetPlayer(padId)) {
            m_previews.AddPlayer(*pad);
            started.push_back(padId);
        }
    }
    ReportHelper::instance().SetStreamPads(started);
    PreviewPass();
}

void ScreenShotAdapter::StartPadPreview(int padId) {
    if (const auto player = m_previews.GetPlayer(padId))
        player->SetScreenCast(IsMainWindowShown());
}

void ScreenShotAdapter::RemovePlayer(int padId) {
    m_previews.RemovePlayer(padId);
    m_shownFrames.erase(padId);
}

bool ScreenShotAdapter::RemoveEndedPlayer(int padId, unsigned playerId) {
    if (!m_previews.RemovePlayer(padId, playerId))
        return false;
    m_shownFrames.erase(padId);
    return true;
}

void ScreenShotAdapter::CloseAllPlayers() {
    m_previews.CloseAllPlayers();
    m_shownFrames.clear();
}

void ScreenShotAdapter::KeepAlivePlayers() {
    // A group sends its own input.
    if (!m_previews.IsClosing() && !m_isGroupMode()) {
        for (const auto& [padId, player] : m_previews.GetPlayers())
            player->SendKeepAlive();
    }
    m_keepAliveTimer.Start(kKeepAlivePeriod, [this] { KeepAlivePlayers(); });
}

void ScreenShotAdapter::PreviewPass() {
    const bool shown = IsMainWindowShown();
    const PlayerRegistry::Players players = m_previews.GetPlayers();
    for (const auto& [padId, player] : players) {
        player->CheckConnectTimeout();
        player->SetScreenCast(shown);
        if (shown)
            GrabPreviewFrame(padId, *player);
    }
    if (!players.empty())
        m_previewTimer.Start(kPreviewPeriod, [this] { PreviewPass(); });
}

void ScreenShotAdapter::GrabPreviewFrame(int padId, YunPlayer& player) {
    if (!player.IsConnected())
        return;
    if (!VideoDisplayWinBase::FrameLock(player)->pixels.empty())
        return ShowPreviewFrame(padId, player);
    // A device may have missed the request for its screen, or dropped it: it is asked again until a frame comes. Not
    // under the frame's lock, which the stream takes to deliver one.
    player.SetScreenCast(true, true);
}

void ScreenShotAdapter::ShowPreviewFrame(int padId, YunPlayer& player) {
    const VideoDisplayWinBase::FrameLock frame(player);
    const std::uint64_t shownBefore = std::exchange(m_shownFrames[padId], frame->serial);
    if (frame->serial == shownBefore)
        return;
    if (shownBefore == 0)
        player.ReportPlayTime();
    base::PostOwned(GetMainHwnd(), WM_PC_THUMBNAIL_READY,
                    std::make_unique<PadPicture>(PadPicture{.padCode = player.GetPadCode(), .frame = Upright(*frame)}));
}
