// Follows every move of a device's data to its replacement that the client knows of: one request for all of them each
// cycle, on the thread "renewal_queue", whose rows go to the device centre. A move that has ended is forgotten, after
// its device's record is read anew where the end needs it. Registration belongs to the UI thread; the rows are handed
// over on the worker.
#pragma once

#include "base/BaseThread.h"
#include "base/Guarded.h"
#include "commerce/lossless/LosslessService.h"
#include "shell/LosslessProgress.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

class RenewalQueueHelper final : public BaseThread {
public:
    using Sleep = std::function<bool(const std::stop_token& stop, std::chrono::milliseconds duration)>;

    struct Hooks {
        std::unique_ptr<LosslessService> service;
        // One cycle's rows, in reply order, never empty. On the worker.
        std::function<void(std::vector<LosslessProgressInfo> rows)> deliver;
        // The device's players within the client end as its data begin to move. On the registering thread.
        std::function<void(int padId)> stopPlayers = [](int) {};
        // False once the stop has come.
        Sleep sleep;
    };

    // A cycle without a configured interval.
    static constexpr std::chrono::seconds kDefaultInterval{3};
    // So many cycles in a row without a move end the thread.
    static constexpr int kIdleCycles = 120;

    explicit RenewalQueueHelper(Hooks hooks);
    ~RenewalQueueHelper() override;

    // Ignored unless both ids are positive; a second registration replaces the first. Starts the thread.
    void AddLosslessRenewal(int userPadId, int padId, int groupId, std::string captureCode);
    void RemoveLosslessRenewal(int userPadId);
    // The account has left: nothing more is asked for it.
    void Clear();

    // -1 when not registered.
    int GetJobPadId(int userPadId) const;
    // 0 when not registered.
    int GetJobGroupId(int userPadId) const;

private:
    struct Job {
        int padId = 0;
        int groupId = 0;
        std::string captureCode;
    };
    struct State {
        std::map<int, Job> jobs;
        // A run goes on. Cleared under the same lock as the last look at an empty map, so that a job added after
        // that look starts a new run; a run that ends otherwise, stopped or failed, clears it as it leaves.
        bool polling = false;
    };

    void DoRun(std::stop_token stop) override;
    // Under the lock: the ids to ask for, or none when the run ends for idleness.
    std::vector<int> PolledIds(int& idleBudget);
    std::vector<LosslessProgressInfo> QueryProgress(const std::vector<int>& userPadIds, const std::stop_token& stop);
    bool FollowRow(LosslessProgressInfo& row, const std::stop_token& stop);

    Hooks m_hooks;
    base::Guarded<State> m_state;
    // Only the worker reads and writes it; 0 until the configuration gave one.
    int m_intervalSeconds = 0;
};
