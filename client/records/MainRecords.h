// The small files that the main window keeps: the hidden orders, the day of the last expiry reminder, and the crash
// that the last run left behind. UI thread.
#pragma once

#include "base/Lifetime.h"

#include <string>
#include <vector>

class MainRecords final {
public:
    // Reports the last crash, once.
    MainRecords();

    void StartAccount();
    void StampExpireReminderDate();

private:
    void DeleteHiddenOrders();

    base::Lifetime m_lifetime;
};

// Makes `ids` the hidden-order file at `path`, one a line; none deletes the file.
void KeepHiddenOrders(const std::string& path, const std::vector<std::string>& ids);

// Queues the crash event from the crash handler's files, then deletes them once the event is in the cache, so that it
// comes once. The dump's copy stays for the log report.
void ReportLastCrash();
