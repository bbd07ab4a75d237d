// Keeps the client's picture of the account current: the requests after a login, and those that repeat.
// Their replies go to the main window, and so to its pages too. UI thread.
#pragma once

#include "main/MainChrome.h"

class AccountJobs {
public:
    AccountJobs(MainParts& parts, MainChrome& chrome) : m_parts(parts), m_chrome(chrome) {}

    void SendStartupRequests();
    void StartTimers();
    void StopTimers();
    // During maintenance.
    void StopUserTimer() const;
    void OnTimer(UINT_PTR id);

    // The user has just added time, and needs no reminder of the end.
    void OnPadsActivated();
    void OnExpiryList();

    void HideFreeSpeedBadgeAfter(std::chrono::minutes time) const;
    void CancelFreeSpeedTimer() const;

private:
    struct Job;
    static const Job kJobs[];

    void RefreshUser();
    void RefreshExpiryList();
    void RefreshPadCount();
    void RefreshStatistics();
    void KeepPlayersAlive();

    MainParts& m_parts;
    MainChrome& m_chrome;
    std::optional<std::chrono::steady_clock::time_point> m_expiryListTime;
    bool m_skipExpiryReminder = false;
};
