// The account's stay in the main window: its start, a switch to another, and every way in which it ends. UI thread.
#pragma once

#include "main/AccountJobs.h"
#include "main/PageNavigator.h"
#include "main/WindowSettings.h"

#include <functional>
#include <vector>

class MainSession {
public:
    MainSession(MainParts& parts, WindowSettings& settings, MainChrome& chrome, PageNavigator& navigator,
                AccountJobs& jobs);

    void Start();
    // False once the service has ended the session, or the window is about to close.
    bool IsAlive() const { return m_state == State::Alive; }

    // Pauses all background work. False, with nothing done, when the user keeps a transfer.
    bool PrepareSwitchAccount();
    void ReloadForNewAccount();
    void SetRunning(bool running);

    // Closes the play windows; false when something still plays.
    bool CanStopPlaying();
    // Asks; true when the user keeps a transfer.
    bool IsTransferBusy();

    void ConfirmLogout();
    void OnCloseButton();
    void Quit();
    void ReturnToLogin();
    // As ReturnToLogin; the task runs once the session has let go of the account's files.
    void ReturnToLoginThen(std::function<void()> then);
    void OnSessionRevoked();
    // True when the result was one that concerns the whole session.
    bool HandleFatalCode(const ServiceResult& result);

    // For WM_CLOSE; false keeps the window.
    bool OnClose();
    // Also for a window that is destroyed without being closed.
    void Finish();

private:
    enum class State { Alive, Expired, Closing, Finished };

    void Expire();
    void ShowMaintenance(const ServiceResult& result);
    void CloseWindow(bool toLogin);
    void ResetTransferPages();
    void LeaveAccount();

    MainParts& m_parts;
    WindowSettings& m_settings;
    MainChrome& m_chrome;
    PageNavigator& m_navigator;
    AccountJobs& m_jobs;

    State m_state = State::Alive;
    // Closing leads to the login page, and not to the program's end.
    bool m_toLogin = false;
    bool m_showsMaintenance = false;
    std::vector<std::function<void()>> m_afterSession;
};
