#include "commerce/lossless/RenewalQueueHelper.h"

#include "base/ScopeExit.h"
#include "base/Threads.h"

#include <array>
#include <ranges>

namespace {

// The moves that ended for good: cancelled, failed or given up.
constexpr std::array kEndStates{11, 31, 91};

bool IsEndState(int state) {
    return std::ranges::find(kEndStates, state) != kEndStates.end();
}

} // namespace

RenewalQueueHelper::RenewalQueueHelper(Hooks hooks) : BaseThread("renewal_queue"), m_hooks(std::move(hooks)) {
    if (!m_hooks.sleep)
        m_hooks.sleep = [](const std::stop_token& stop, std::chrono::milliseconds duration) {
            return base::SleepFor(stop, duration);
        };
}

RenewalQueueHelper::~RenewalQueueHelper() {
    Join();
}

void RenewalQueueHelper::AddLosslessRenewal(int userPadId, int padId, int groupId, std::string captureCode) {
    if (userPadId <= 0 || padId <= 0)
        return;
    bool start = false;
    {
        auto state = m_state.Lock();
        state->jobs[userPadId] = Job{padId, groupId, std::move(captureCode)};
        start = !std::exchange(state->polling, true);
    }
    m_hooks.stopPlayers(padId);
    if (start) {
        // A run that has just decided to end may not have returned yet; it then runs again once it has.
        Stop();
        Start();
    }
}

void RenewalQueueHelper::RemoveLosslessRenewal(int userPadId) {
    if (userPadId >= 0)
        m_state.Lock()->jobs.erase(userPadId);
}

void RenewalQueueHelper::Clear() {
    m_state.Lock()->jobs.clear();
}

int RenewalQueueHelper::GetJobPadId(int userPadId) const {
    const auto state = m_state.Lock();
    const auto job = state->jobs.find(userPadId);
    return job == state->jobs.end() ? -1 : job->second.padId;
}

int RenewalQueueHelper::GetJobGroupId(int userPadId) const {
    const auto state = m_state.Lock();
    const auto job = state->jobs.find(userPadId);
    return job == state->jobs.end() ? 0 : job->second.groupId;
}

void RenewalQueueHelper::DoRun(std::stop_token stop) {
    // Also when a failure ends the run, so that the next registration starts another. An idle end has cleared it
    // already, and a registration since may have set it again.
    bool idled = false;
    const base::ScopeExit ended([&] {
        if (!idled)
            m_state.Lock()->polling = false;
    });
    int idleBudget = kIdleCycles;
    while (!stop.stop_requested()) {
        const std::vector<int> ids = PolledIds(idleBudget);
        if (ids.empty() && idleBudget <= 0) {
            idled = true;
            return;
        }
        // Idle cycles ask the service nothing, so that nothing is asked once the account has left.
        if (!ids.empty()) {
            if (m_intervalSeconds <= 0)
                m_intervalSeconds = m_hooks.service->LoadInterval(stop).value_or(0);
            std::vector<LosslessProgressInfo> rows = QueryProgress(ids, stop);
            if (!rows.empty() && !stop.stop_requested())
                m_hooks.deliver(std::move(rows));
        }
        const std::chrono::seconds cycle =
            m_intervalSeconds > 0 ? std::chrono::seconds(m_intervalSeconds) : kDefaultInterval;
        if (!m_hooks.sleep(stop, cycle))
            break;
    }
}

std::vector<int> RenewalQueueHelper::PolledIds(int& idleBudget) {
    auto state = m_state.Lock();
    std::vector<int> ids;
    for (const auto& [userPadId, job] : state->jobs) {
        if (userPadId > 0)
            ids.push_back(userPadId);
    }
    if (!ids.empty())
        idleBudget = kIdleCycles;
    else if (--idleBudget <= 0)
        state->polling = false;
    return ids;
}

std::vector<LosslessProgressInfo> RenewalQueueHelper::QueryProgress(const std::vector<int>& userPadIds,
                                                                    const std::stop_token& stop) {
    std::vector<LosslessProgressInfo> rows;
    const auto reply = m_hooks.service->QueryProgress(userPadIds, stop);
    if (!reply)
        return rows;
    for (const LosslessProgressRow& read : *reply) {
        LosslessProgressInfo row{.id = read.id,
                                 .state = read.state,
                                 .totalFilesByte = read.totalFilesByte,
                                 .transferredFilesByte = read.transferredFilesByte,
                                 .speedByteSecond = read.speedByteSecond,
                                 .cancellable = read.cancellable,
                                 .userPadId = read.userPadId,
                                 .seq = read.seq};
        if (FollowRow(row, stop))
            rows.push_back(std::move(row));
    }
    return rows;
}

// False for a row that belongs to no move of ours.
bool RenewalQueueHelper::FollowRow(LosslessProgressInfo& row, const std::stop_token& stop) {
    if (row.userPadId < 1)
        return false;
    row.padId = GetJobPadId(row.userPadId);
    if (row.padId < 1)
        return false;
    if (IsEndState(row.state)) {
        RemoveLosslessRenewal(row.userPadId);
    } else if (row.state == LosslessProgressInfo::kFinished) {
        // Until the record has been read the move stays, and is asked for again next cycle.
        PadRefresh refreshed = m_hooks.service->RefreshPad(row.userPadId, GetJobGroupId(row.userPadId), stop);
        if (refreshed.ok) {
            row.pad = std::move(refreshed.pad);
            RemoveLosslessRenewal(row.userPadId);
        }
    }
    return true;
}
