#include "tools/PlayShots.h"

#include "base/Files.h"
#include "base/HttpClient.h"
#include "base/Log.h"
#include "base/OutsideInput.h"
#include "base/ShotFolders.h"
#include "base/Text.h"
#include "service/DataManager.h"
#include "service/PadDataManager.h"

#include <algorithm>

namespace {

constexpr auto kDownloadTimeout = std::chrono::seconds(15);
constexpr int kFolderButtonSteps = 4;
constexpr auto kFolderButtonStep = std::chrono::milliseconds(500);
// Screenshots of the iPhone of this grade are asked for at a lower quality.
constexpr int kCompressedShotGrade = 1;

shots::Day Today() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay};
}

void ShowShotError(PlayWindowSink& windows, const std::string& padCode, int code) {
    windows.ShowTipBox(padCode, base::Format("截图失败，错误码%d，请稍后重试", code));
}

void ShowShotResult(PlayWindowSink& windows, const std::string& padCode, int succeeded, int failed) {
    windows.ShowTipBox(padCode, base::Format("成功：%d, 失败：%d", succeeded, failed));
}

} // namespace

std::vector<PadScreenshotInfo> ShotsOfRequest(const PlayShots::Shot& shot,
                                              const std::vector<PadScreenshotInfo>& reply) {
    std::vector<PadScreenshotInfo> owned;
    for (const PadScreenshotInfo& entry : reply) {
        const bool asked =
            shot.batch ? std::ranges::count(shot.padCodes, entry.padCode) > 0 : entry.padCode == shot.padCode;
        if (asked && std::ranges::count(owned, entry.padCode, &PadScreenshotInfo::padCode) == 0)
            owned.push_back(entry);
        if (!shot.batch && !owned.empty())
            break;
    }
    return owned;
}

int ShotQuality(const PadInfo& pad) {
    return pad.IsIos() && pad.Grade() == kCompressedShotGrade ? 90 : 100;
}

PlayShots::PlayShots(PlayWindowSink& windows, ShotUpload upload) : m_windows(windows), m_upload(std::move(upload)) {}

void PlayShots::Stop() {
    m_lifetime.End();
    m_stop.request_stop();
    m_worker.stop();
}

bool PlayShots::ReqShotImages(const std::string& padCode, int windowType, int rotation) {
    Shot shot{.padCode = padCode, .padCodes = {padCode}, .batch = m_windows.IsGroupControl() && windowType == 0};
    if (shot.batch) {
        shot.padCodes.clear();
        for (const PadInfo& pad : m_windows.SelectedPads())
            shot.padCodes.push_back(pad.padCode);
        if (shot.padCodes.empty())
            return false;
    }
    const auto pad = PadDataManager::instance().FindByPadCode(padCode);
    if (!pad)
        return false;
    shot.user = CDataManager::instance().GetUserInfo().externalUserId;
    for (const std::string& code : shot.padCodes)
        shot.padNames[code] = PadDataManager::instance().FindByPadCode(code).value_or(PadInfo{}).padName;
    api::RequestPlayScreenshots(shot.padCodes, rotation, ShotQuality(*pad))
        .Send(m_lifetime,
              [this, shot](const Reply<std::vector<PadScreenshotInfo>>& reply) { OnShotReply(shot, reply); });
    return true;
}

void PlayShots::OnShotReply(const Shot& shot, const Reply<std::vector<PadScreenshotInfo>>& reply) {
    // A lost session or a service under maintenance is told by the current page.
    if (reply.IsForPage())
        return;
    if (!reply.Ok()) {
        m_windows.ShowTipBox(shot.padCode, reply.message + " 错误码：" + std::to_string(reply.code));
        return;
    }
    m_worker.init(1);
    // One screenshot may wait behind the one being taken; a further one is dropped.
    const bool queued = m_worker.add_task(
        [this, shot, entries = ShotsOfRequest(shot, reply.value)] { GetShutcutImage(shot, entries); }, true);
    if (queued)
        m_windows.ShowShutcutWaiting(shot.padCode);
}

void PlayShots::GetShutcutImage(const Shot& shot, const std::vector<PadScreenshotInfo>& entries) {
    if (!shot.batch) {
        // A reply without the device's picture, or a picture that cannot be kept, fails as a download does.
        if (entries.empty())
            return ShowShotError(m_windows, shot.padCode, -1);
        const PadScreenshotInfo& entry = entries.front();
        const auto picture = Download(entry);
        if (const int* code = std::get_if<int>(&picture))
            return ShowShotError(m_windows, shot.padCode, *code);
        std::string path;
        if (!Save(shot, entry, std::get<std::string>(picture), path))
            return ShowShotError(m_windows, shot.padCode, -1);
        // The picture also goes back into its device, while its account is the one logged in.
        if (m_upload && CDataManager::instance().GetUserInfo().externalUserId == shot.user)
            m_upload(shot.padCode, path);
        return AnimateFolderButton(shot.padCode);
    }

    int succeeded = 0;
    int failed = 0;
    for (const PadScreenshotInfo& entry : entries) {
        if (m_stop.stop_requested())
            return;
        const auto picture = Download(entry);
        std::string path;
        const bool saved =
            std::holds_alternative<std::string>(picture) && Save(shot, entry, std::get<std::string>(picture), path);
        ++(saved ? succeeded : failed);
    }
    // Devices that the reply left out failed as well.
    failed += static_cast<int>(std::ranges::count_if(shot.padCodes, [&entries](const std::string& code) {
        return std::ranges::count(entries, code, &PadScreenshotInfo::padCode) == 0;
    }));
    if (succeeded > 0)
        AnimateFolderButton(shot.padCode);
    ShowShotResult(m_windows, shot.padCode, succeeded, failed);
}

std::variant<int, std::string> PlayShots::Download(const PadScreenshotInfo& entry) {
    if (!base::IsWebUrl(entry.screenshotImgUrl)) {
        TS_LOG_ERROR("%s:not a web address", entry.padCode.c_str());
        return -1;
    }
    base::HttpClient client;
    base::HttpReply reply = client.Send(
        {.url = entry.screenshotImgUrl, .timeout = kDownloadTimeout, .followRedirects = true, .repeatable = true},
        m_stop.get_token());
    if (reply.error != base::HttpError::None) {
        TS_LOG_ERROR("%s:Request Img fail res=%d", entry.padCode.c_str(), reply.curlCode);
        return reply.curlCode != 0 ? reply.curlCode : -1;
    }
    if (reply.status != 200)
        return reply.status;
    if (const int code = shots::PictureCode(reply.body); code != 0)
        return code;
    std::optional<std::string> png = shots::AsPng(std::move(reply.body));
    if (!png) {
        TS_LOG_ERROR("%s:the picture cannot be read", entry.padCode.c_str());
        return -1;
    }
    return std::move(*png);
}

bool PlayShots::Save(const Shot& shot, const PadScreenshotInfo& entry, const std::string& picture, std::string& path) {
    if (entry.padCode.empty()) {
        TS_LOG_ERROR("Device Code is NULL");
        return false;
    }
    const bool batch = shot.batch;
    const auto named = shot.padNames.find(entry.padCode);
    const std::string padName = named != shot.padNames.end() ? named->second : std::string();
    const std::int64_t user = shot.user;
    const std::string folder = batch ? base::BatchShotFolder(user) : base::ShotFolder(user, padName, entry.padCode);
    const std::string prefix = batch ? base::SafeFileName(base::FilterFileNameChars(padName) + "_") : std::string();
    if (folder.empty() || !base::EnsureFolder(folder))
        return false;
    path = shots::NextShotPath(folder, prefix, Today(), base::FileExists);
    if (path.empty() || !base::WriteFileSafe(path, picture)) {
        TS_LOG_ERROR("write file fail.");
        return false;
    }
    return true;
}

// The window's folder button plays a short animation, so that the user sees where the picture went.
void PlayShots::AnimateFolderButton(const std::string& padCode) {
    for (int step = 0; step < kFolderButtonSteps; ++step) {
        m_windows.SendUpdateDirImg(padCode, step);
        std::unique_lock lock(m_waitLock);
        if (m_wait.wait_for(lock, m_stop.get_token(), kFolderButtonStep, [] { return false; }))
            return;
        if (m_stop.stop_requested())
            return;
    }
}
