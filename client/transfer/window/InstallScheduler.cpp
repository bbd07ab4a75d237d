/*
 * Splits an upload's devices into one install record per server, and keeps the records that must
 * wait in a first-in, first-out queue. What each task was sent with is kept beside it under the
 * task's number.
 */
#include "transfer/window/InstallScheduler.h"

std::vector<InstallItem> InstallScheduler::Group(int taskId, const std::string& fileJson,
                                                 const UploadDevices& devices) {
    std::map<std::string, InstallItem> byServer;
    int count = 0;
    for (const UploadDevRecord& device : devices) {
        if (device.uploadServer.empty() || device.padCode.empty())
            continue;
        InstallItem& item = byServer[device.uploadServer];
        if (!item) {
            item = std::make_unique<UploadFileInstallData>(taskId, device.coverInstall);
            item->SetFileJson(fileJson);
            item->serverUrl = device.uploadServer;
        }
        // A device without a name is listed by its code.
        item->AddPad(device.padCode, device.padName.empty() ? device.padCode : device.padName);
        ++count;
    }
    std::vector<InstallItem> items;
    for (auto& [server, item] : byServer) {
        // Set only after the loop, as the count spans the servers: 2 devices on one and 3 on
        // another give both records 5.
        item->expectedDevices = count;
        items.push_back(std::move(item));
    }
    return items;
}

InstallItem InstallScheduler::TakeNext() {
    if (m_waiting.empty())
        return nullptr;
    InstallItem item = std::move(m_waiting.front());
    m_waiting.pop_front();
    return item;
}

// Records already taken from the queue are not reached here.
void InstallScheduler::Refused(int taskId, int devices) {
    for (const InstallItem& item : m_waiting)
        if (item->id == taskId)
            item->expectedDevices -= devices;
}

void InstallScheduler::Remember(int taskId, std::string fileJson, UploadDevices devices) {
    m_sent[taskId] = {std::move(fileJson), std::move(devices)};
}

const InstallScheduler::Sent* InstallScheduler::Find(int taskId) const {
    const auto found = m_sent.find(taskId);
    return found != m_sent.end() ? &found->second : nullptr;
}

// Both stores are cleared of the task; with its held records left in the queue, TakeNext would
// still hand them out.
void InstallScheduler::Forget(int taskId) {
    m_sent.erase(taskId);
    std::erase_if(m_waiting, [taskId](const InstallItem& item) { return item->id == taskId; });
}

void InstallScheduler::Clear() {
    m_waiting.clear();
    m_sent.clear();
}
