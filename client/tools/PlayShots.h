// Screenshots from a play window's button: the service is asked where the pictures of the device (or, from the window
// that leads group control, of every device in the group) can be fetched, and one worker downloads and saves them
// under the user's screenshot folder. Requests on the UI thread; downloads on the worker.
#pragma once

#include "base/Lifetime.h"
#include "base/ThreadPool.h"
#include "service/PadInfo.h"
#include "service/api/Screenshots.h"
#include "tools/PlayWindowSink.h"
#include "tools/ShotFiles.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <stop_token>
#include <variant>

// Where the saved picture goes next; the device is told nothing while it is empty.
using ShotUpload = std::function<void(const std::string& padCode, const std::string& path)>;

class PlayShots {
public:
    explicit PlayShots(PlayWindowSink& windows, ShotUpload upload = {});
    ~PlayShots() { Stop(); }

    // `windowType` 1 is the second window of group control, which never asks for the whole group. False when
    // nothing was asked.
    bool ReqShotImages(const std::string& padCode, int windowType, int rotation);
    // Ends a download under way and waits for the worker.
    void Stop();

    struct Shot {
        // The device whose window asked.
        std::string padCode;
        std::vector<std::string> padCodes;
        bool batch = false;
        // Whose shot it is, and the devices' names, as they were when it was asked for: the pictures may come after
        // another account has logged in.
        std::int64_t user = 0;
        std::map<std::string, std::string> padNames;
    };

private:
    void OnShotReply(const Shot& shot, const Reply<std::vector<PadScreenshotInfo>>& reply);
    void GetShutcutImage(const Shot& shot, const std::vector<PadScreenshotInfo>& entries);
    // The error code of a download that gave no picture; the picture itself otherwise.
    std::variant<int, std::string> Download(const PadScreenshotInfo& entry);
    static bool Save(const Shot& shot, const PadScreenshotInfo& entry, const std::string& picture, std::string& path);
    void AnimateFolderButton(const std::string& padCode);

    PlayWindowSink& m_windows;
    const ShotUpload m_upload;
    base::Lifetime m_lifetime;
    std::stop_source m_stop;
    std::mutex m_waitLock;
    std::condition_variable_any m_wait;
    CThreadPool m_worker{"screenshot"};
};

// The pictures of a reply that belong to what was asked, the first of each device. In a batch all of them, in order;
// else the asking device's.
std::vector<PadScreenshotInfo> ShotsOfRequest(const PlayShots::Shot& shot, const std::vector<PadScreenshotInfo>& reply);
// "90" for the older iPhones, whose encoder goes no higher.
int ShotQuality(const PadInfo& pad);
