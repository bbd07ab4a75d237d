#include "transfer/window/UploadTaskBook.h"

#include "base/Log.h"

#include <algorithm>
#include <set>

FileResult UploadTaskBook::File(const std::string& md5, int taskId, UploadDevices& devices, BookState state) {
    if (md5.empty() || devices.empty())
        return FileResult::Refused;
    auto books = m_books.Lock();
    books->order.try_emplace(taskId, books->next++);
    std::vector<Entry>& entries = books->byMd5[md5];
    const size_t before = devices.size();
    for (const Entry& entry : entries)
        for (const UploadDevRecord& served : entry.devices)
            if (!served.padCode.empty())
                std::erase_if(devices, [&](const UploadDevRecord& device) { return device.padCode == served.padCode; });
    if (devices.empty()) {
        TS_LOG_WARNING("%s, SamePads", md5.c_str());
        if (entries.empty())
            books->byMd5.erase(md5);
        return FileResult::Nothing;
    }
    entries.push_back({state, taskId, devices});
    TS_LOG_WARNING("%s, %s", md5.c_str(), devices.size() == before ? "Add" : "EisxtPads");
    return devices.size() == before ? FileResult::Added : FileResult::AddedForTheRest;
}

void UploadTaskBook::SetLocalDevices(int taskId, const UploadDevices& devices) {
    auto books = m_books.Lock();
    books->local[taskId].devices = devices;
    books->order.try_emplace(taskId, books->next++);
}

std::optional<UploadDevices> UploadTaskBook::LocalDevices(int taskId) const {
    const auto books = m_books.Lock();
    const auto found = books->local.find(taskId);
    return found != books->local.end() ? std::optional(found->second.devices) : std::nullopt;
}

UploadTaskBook::Entry* UploadTaskBook::FindEntry(Books& books, int taskId) {
    for (auto& [md5, entries] : books.byMd5)
        for (Entry& entry : entries)
            if (entry.taskId == taskId)
                return &entry;
    return nullptr;
}

bool UploadTaskBook::IsFiled(int taskId) const {
    auto books = m_books.Lock();
    return FindEntry(const_cast<Books&>(*books), taskId) != nullptr;
}

void UploadTaskBook::SetState(int taskId, BookState state) {
    auto books = m_books.Lock();
    if (Entry* entry = FindEntry(*books, taskId))
        entry->state = state;
    else if (const auto local = books->local.find(taskId); local != books->local.end())
        local->second.state = state;
}

UploadDevices UploadTaskBook::Devices(int taskId) const {
    auto books = m_books.Lock();
    if (const auto found = books->local.find(taskId); found != books->local.end())
        return found->second.devices;
    const Entry* entry = FindEntry(const_cast<Books&>(*books), taskId);
    return entry ? entry->devices : UploadDevices();
}

void UploadTaskBook::Remove(int taskId) {
    if (taskId <= 0)
        return;
    auto books = m_books.Lock();
    books->local.erase(taskId);
    books->order.erase(taskId);
    for (auto md5 = books->byMd5.begin(); md5 != books->byMd5.end();) {
        std::erase_if(md5->second, [taskId](const Entry& entry) { return entry.taskId == taskId; });
        md5 = md5->second.empty() ? books->byMd5.erase(md5) : std::next(md5);
    }
}

void UploadTaskBook::Clear() {
    m_books.Exchange({});
}

template <class Predicate>
int UploadTaskBook::Count(Predicate predicate) const {
    const auto books = m_books.Lock();
    int count = 0;
    for (const auto& [md5, entries] : books->byMd5)
        count += static_cast<int>(std::ranges::count_if(entries, predicate));
    return count;
}

int UploadTaskBook::CountUploadStage(int besides) const {
    return Count([besides](const Entry& entry) {
        return entry.taskId != besides &&
               (entry.state == BookState::UploadWaiting || entry.state == BookState::Uploading);
    });
}

int UploadTaskBook::CountInstalling(int besides) const {
    return Count(
        [besides](const Entry& entry) { return entry.taskId != besides && entry.state == BookState::Installing; });
}

int UploadTaskBook::CountUnfinished() const {
    return CountUnfinishedBefore(-1);
}

int UploadTaskBook::CountUnfinishedBefore(int taskId) const {
    const auto books = m_books.Lock();
    const auto own = books->order.find(taskId);
    const auto earlier = [&](int other) {
        if (other == taskId)
            return false;
        if (own == books->order.end())
            return true;
        const auto found = books->order.find(other);
        return found != books->order.end() && found->second < own->second;
    };
    std::set<int> counted;
    int count = 0;
    for (const auto& [md5, entries] : books->byMd5)
        for (const Entry& entry : entries) {
            counted.insert(entry.taskId);
            if (IsUnfinished(entry.state) && earlier(entry.taskId))
                ++count;
        }
    for (const auto& [id, local] : books->local)
        if (!counted.contains(id) && IsUnfinished(local.state) && earlier(id))
            ++count;
    return count;
}
