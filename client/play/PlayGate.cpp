/*
 * Answers with the first refusal that applies, or with nothing. CheckPlay looks at the
 * synchronised selection, then at the device and then, if no window is open yet, at whether
 * synchronising may start. CheckWindowLimit is a separate question, and PadsToAskAbout names the
 * devices whose state the caller still has to ask for. Nothing is kept between calls, so the
 * caller gathers the circumstances first.
 */
#include "play/PlayGate.h"

#include "base/Text.h"

#include <algorithm>

namespace {

using Verdict = std::optional<PlayRefusal>;

constexpr int kMaxWindows = 8;
constexpr int kMaxWindowsWhileRecording = 4;
constexpr int kSyncPadsPerGigabyte = 250;
// An iPhone of this grade may still be restarting, which the service must be asked about.
constexpr int kSlowRestartGrade = 5;

bool IsIphoneGrade(const PadInfo& pad) {
    const int level = GetPadGradeLevel(pad.padGrade, pad.padType);
    return level == 8 || level == 9;
}

Verdict CheckSyncSelection(const SyncSelection& selection) {
    if (selection.pads.empty())
        return PlayRefusal{"请先选择云手机后再进行操作"};
    // The selection must be all iPhone grades or none; a mixture is refused.
    if (std::ranges::any_of(selection.pads, IsIphoneGrade) && !std::ranges::all_of(selection.pads, IsIphoneGrade))
        return PlayRefusal{"iPhone云手机不支持与Android云手机进行同步操作哦，请取消勾选一种云手机再进行同步操作。"};
    return std::nullopt;
}

// The order decides which reason the user reads: a device that is both expired and in maintenance
// is reported as expired.
Verdict CheckDevice(const PadInfo& pad, const PlayCircumstances& now) {
    if (now.macroRunning)
        return PlayRefusal{"请先结束该设备正在运行的宏方案"};
    if (pad.IsDeepRestarting())
        return PlayRefusal{"深度重启中的设备无法播放，请刷新或稍后再尝试"};
    if (pad.IsExpired())
        return PlayRefusal{"您的云手机已到期，请续费后使用！"};
    if (pad.IsInMaintenance()) {
        const bool hasNotice = pad.remindSwitch != 0 && !now.maintenanceNotice.empty();
        return PlayRefusal{hasNotice ? now.maintenanceNotice : "云手机正在维护中，请耐心等待维护结束！", "系统提示"};
    }
    // Three open windows still allow a fourth during recording; four refuse the next.
    if (now.hasRecordingWindow && now.windowCount >= kMaxWindowsWhileRecording)
        return PlayRefusal{"宏录制中最多只能打开4个播放窗口"};
    return std::nullopt;
}

Verdict CheckSyncStart(const SyncSelection& selection, double memoryGB) {
    // Memory of 0 or less is unknown and sets no limit. With 0.5 GB the limit is 125, so 125
    // devices pass and 126 are refused.
    if (const int limit = static_cast<int>(memoryGB * kSyncPadsPerGigabyte);
        memoryGB > 0 && limit < std::ssize(selection.pads)) {
        return PlayRefusal{
            base::Format("电脑运行内存不足,建议同步操作不超过%d台设备或者等宏命令运行完成,关闭其他软件再试", limit)};
    }
    if (selection.hasMacroRunning)
        return PlayRefusal{"正在运行宏中的设备不支持同步操作"};
    return std::nullopt;
}

} // namespace

std::optional<PlayRefusal> CheckPlay(const PadInfo& pad, const PlayCircumstances& now) {
    Verdict verdict = now.sync ? CheckSyncSelection(*now.sync) : std::nullopt;
    if (!verdict)
        verdict = CheckDevice(pad, now);
    if (!verdict && now.sync && now.windowCount == 0)
        verdict = CheckSyncStart(*now.sync, now.memoryGB);
    return verdict;
}

std::optional<PlayRefusal> CheckWindowLimit(int windowCount) {
    return windowCount >= kMaxWindows ? Verdict(PlayRefusal{"最多只能同时控制8台云手机!"}) : std::nullopt;
}

std::set<std::string> PadsToAskAbout(const PadInfo& pad, const PlayCircumstances& now) {
    if (!pad.IsIos() || pad.Grade() != kSlowRestartGrade)
        return {};
    if (!now.sync)
        return {pad.padCode};
    // In synchronised mode the whole selection is asked about, whatever the grade of each device;
    // the set drops repeated codes.
    std::set<std::string> padCodes;
    for (const PadInfo& selected : now.sync->pads)
        padCodes.insert(selected.padCode);
    return padCodes;
}
