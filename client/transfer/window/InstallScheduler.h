// The installs that the upload window holds back while too many run, and what it needs to send an install again.
// Plain model; UI thread.
#pragma once

#include "transfer/install/InstallRecords.h"
#include "transfer/window/UploadDevRecord.h"

#include <deque>
#include <map>
#include <memory>

using InstallItem = std::unique_ptr<UploadFileInstallData>;

class InstallScheduler {
public:
    // One record per upload server of the devices, in the servers' order; each knows how many devices the upload has.
    static std::vector<InstallItem> Group(int taskId, const std::string& fileJson, const UploadDevices& devices);

    void Hold(InstallItem item) {
        if (item)
            m_waiting.push_back(std::move(item));
    }
    // The first record held back, or null; Next leaves it there.
    const UploadFileInstallData* Next() const { return m_waiting.empty() ? nullptr : m_waiting.front().get(); }
    InstallItem TakeNext();
    size_t Waiting() const { return m_waiting.size(); }
    // A server refused the install on so many devices of the task: its held records no longer wait for them.
    void Refused(int taskId, int devices);

    // What an install was sent with, so that a retry after its failure can send it again.
    void Remember(int taskId, std::string fileJson, UploadDevices devices);
    struct Sent {
        std::string fileJson;
        UploadDevices devices;
    };
    const Sent* Find(int taskId) const;
    // The task is over or gone: nothing of it is sent again, nor sent later.
    void Forget(int taskId);

    void Clear();

private:
    std::deque<InstallItem> m_waiting;
    std::map<int, Sent> m_sent;
};
