// Watches the devices that cannot be used now, and puts each back into the store once the service says it can.
// ConfigThread owns it; the windows hear of a device through ServiceHost::onPadRefreshed.
#pragma once

#include "base/BaseThread.h"

#include <chrono>
#include <vector>

class PadRefreshThread : public BaseThread {
public:
    PadRefreshThread() : BaseThread("pad_check") {}
    ~PadRefreshThread() override { Join(); }

private:
    void DoRun(std::stop_token stop) override;
    void ReadRefreshInterval(const std::stop_token& stop);
    void CheckPadStatus(const std::stop_token& stop) const;
    static void RefreshGroupPads(int groupId, const std::vector<int>& userPadIds, const std::stop_token& stop);

    std::chrono::seconds m_interval{20};
};
