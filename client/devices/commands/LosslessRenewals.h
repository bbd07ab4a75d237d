// The progress of the devices whose data are moving to a replacement, and the two things the user can do about it.
// UI thread.
#pragma once

#include "base/Lifetime.h"
#include "devices/commands/PadListOwner.h"
#include "devices/model/PadLooks.h"

#include <map>

class LosslessRenewals {
public:
    explicit LosslessRenewals(PadListOwner& owner) : m_owner(owner) {}

    void OnProgress(const LosslessProgressInfo& progress);
    // "Preparing" for a device of which nothing has been heard yet.
    LosslessProgressInfo ProgressOf(int padId) const;

    void AskAndCancel(const PadInfo& pad);
    void Retry(const PadInfo& pad);
    void Reset();

private:
    void OnCancelled(const PadInfo& pad);

    PadListOwner& m_owner;
    // By pad id.
    std::map<int, LosslessProgressInfo> m_progress;
    base::Lifetime m_lifetime;
};
