/*
 * Keeps one row's phase, counts and progress in step as reports come in. Bytes sent drive the
 * first half of the progress and installed devices the second, both through RaiseProgress, so late
 * or repeated reports cannot pull the bar back.
 */
#include "transfer/window/TaskRow.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr int kHalf = 50;
constexpr int kWhole = 100;
constexpr char kDefaultFailure[] = "上传失败";

constexpr std::array<std::pair<RowPhase, const char*>, 7> kStatusTexts{{
    {RowPhase::Checking, "正在检查文件"},
    {RowPhase::Waiting, "等待中"},
    {RowPhase::Uploading, "上传中"},
    {RowPhase::Paused, "暂停"},
    {RowPhase::InstallWaiting, "等待中"},
    {RowPhase::Installing, "上传中"},
    {RowPhase::Done, "上传完成"},
}};

} // namespace

std::string TaskRow::StatusText() const {
    if (phase == RowPhase::Failed)
        return error.empty() ? kDefaultFailure : error;
    for (const auto& [known, text] : kStatusTexts)
        if (known == phase)
            return text;
    return {};
}

HandAction TaskRow::Hand() const {
    // A cloud-disk file has no upload to stop or start, so only a failed install offers a button.
    if (disk)
        return phase == RowPhase::Failed ? HandAction::Retry : HandAction::None;
    switch (phase) {
    case RowPhase::Checking:
    case RowPhase::Waiting:
    case RowPhase::Uploading:
        return HandAction::Stop;
    case RowPhase::Paused:
        return HandAction::Start;
    case RowPhase::Failed:
        return HandAction::Retry;
    default:
        return HandAction::None;
    }
}

bool TaskRow::CanDelete() const {
    return phase != RowPhase::InstallWaiting && phase != RowPhase::Installing && phase != RowPhase::Done;
}

void TaskRow::RaiseProgress(int value) {
    progress = std::clamp(std::max(progress, value), 0, kWhole);
}

void TaskRow::AddUploaded(int64_t sent, bool confirmed) {
    if (sent <= 0 || size <= 0)
        return;
    if (confirmed) {
        // Confirmed bytes include the part that was on its way, so inFlight drops to 0 lest it be
        // counted twice.
        bytes = std::max(bytes, sent);
        inFlight = 0;
    } else {
        inFlight = sent;
    }
    // With 400 of 1000 bytes confirmed and 100 in flight, 500 * 50 / 1000 gives 25. The cap at
    // size keeps this at 50 or less.
    RaiseProgress(static_cast<int>(std::min(bytes + inFlight, size) * kHalf / size));
    if (phase != RowPhase::Paused)
        phase = RowPhase::Uploading;
}

void TaskRow::EnterInstall(bool installing) {
    phase = installing ? RowPhase::Installing : RowPhase::InstallWaiting;
    // Without a total the progress starts at 50, which also avoids a division by zero.
    RaiseProgress(kHalf + (total > 0 ? done * kHalf / total : 0));
}

void TaskRow::AddInstalled(int count) {
    if (count < 1 || total < 1)
        return;
    // Capped at the total: with 3 of 4 done, a report of 2 more gives 4 and a progress of 100.
    done = std::min(done + count, total);
    RaiseProgress(kHalf + done * kHalf / total);
    // A refusal from one server is not hidden by what the others report.
    if (phase != RowPhase::Failed)
        phase = done < total ? RowPhase::Installing : RowPhase::Done;
}

void TaskRow::Fail(std::string text) {
    phase = RowPhase::Failed;
    error = std::move(text);
}
