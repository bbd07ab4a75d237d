#include "main/MainSession.h"

#include "base/ClipBoard.h"
#include "base/HotKeyManger.h"
#include "base/UserSettings.h"
#include "service/DataManager.h"
#include "shell/MsgBoxes.h"
#include "shell/ResetPasswordHelper.h"

MainSession::MainSession(MainParts& parts, WindowSettings& settings, MainChrome& chrome, PageNavigator& navigator,
                         AccountJobs& jobs)
    : m_parts(parts), m_settings(settings), m_chrome(chrome), m_navigator(navigator), m_jobs(jobs) {}

void MainSession::Start() {
    m_toLogin = false;
    util::ClipBoard::instance().ReadClipBoardData();
    util::HotKeyManger::instance().LoadUserHotKeys(m_parts.Hwnd());
    m_settings.Load();
    m_settings.RestoreWindowPos();

    m_chrome.ShowUser();
    m_chrome.ShowSettingTip(m_parts.features.showSettings && prefs::IsDue(prefs::kInterfaceTabSeen));
    m_navigator.OfferCloudDisk(false);
    m_navigator.ResetToPadPage();

    m_parts.TellCompanions(&Companion::StartAccount);
    m_jobs.SendStartupRequests();
    SetRunning(true);
}

void MainSession::SetRunning(bool running) {
    if (running && !IsAlive())
        return;
    running ? m_jobs.StartTimers() : m_jobs.StopTimers();
    if (m_parts.cloudDisk)
        m_parts.cloudDisk->RunAllTransfers(running);
    m_parts.TellCompanions([running](Companion& companion) { companion.SetRunning(running); });
}

void MainSession::LeaveAccount() {
    util::HotKeyManger::instance().UnregisterAll(m_parts.Hwnd());
    m_navigator.SetPaySuccess(false);
    m_chrome.Clear();
    SetRunning(false);
    CPageManage::instance().CloseAllPopups(false);
    CServiceDataManage::instance().StopAll();
    m_parts.play->CloseAllPlayers();
    m_parts.TellCompanions(&Companion::LeaveAccount);
    util::ClipBoard::instance().WriteClipBoardData();
}

bool MainSession::PrepareSwitchAccount() {
    if (IsTransferBusy())
        return false;
    // Requests that are under way go on: their senders still wait if the switch is abandoned.
    SetRunning(false);
    m_settings.SaveWindowPos();
    if (m_parts.padCenter)
        m_parts.padCenter->PrepareSwitchAccount();
    return true;
}

void MainSession::ReloadForNewAccount() {
    if (!IsAlive())
        return;
    m_parts.uploads->ResetUploadTasks();
    if (m_parts.cloudDisk)
        m_parts.cloudDisk->ResetCloudDisk();
    if (m_parts.speed)
        m_parts.speed->ResetState();
    if (m_parts.buy)
        m_parts.buy->LeaveAccount();
    if (m_parts.activation)
        m_parts.activation->LeaveAccount();
    LeaveAccount();

    CServiceDataManage::instance().Init();
    if (m_parts.padCenter)
        m_parts.padCenter->ReloadForNewAccount();
    Start();
}

bool MainSession::CanStopPlaying() {
    if (m_parts.play->GetPlayWndCount() > 0) {
        m_parts.play->CloseAllWnd();
        m_parts.play->CloseAllPlayers();
    }
    return !m_parts.padCenter || !m_parts.padCenter->IsPlayBusy();
}

bool MainSession::IsTransferBusy() {
    const base::LifetimeToken open = m_parts.window.Token();
    if (m_parts.cloudDisk && m_parts.cloudDisk->CheckTransferIsRunning())
        return true;
    return !open.Alive() || !m_parts.uploads->IsTaskOver() || !open.Alive();
}

void MainSession::ResetTransferPages() {
    if (m_parts.cloudDisk)
        m_parts.cloudDisk->ClearTransferTasks();
    m_parts.uploads->ResetUploadTasks();
}

void MainSession::ConfirmLogout() {
    const bool confirmed =
        ShowMsgBox(m_parts.Hwnd(), {.text = "是否需要退出当前账号？", .title = "提示", .type = MsgBoxType::Confirm});
    if (confirmed && CanStopPlaying() && !IsTransferBusy())
        CloseWindow(true);
}

void MainSession::OnCloseButton() {
    // Without an icon there would be no way back.
    if (!m_settings.ClosesToTray() || !m_parts.tray->ShowTrayIcon(true))
        return Quit();
    m_settings.SaveWindowPos();
    m_parts.window.ShowWindow(false);
    m_parts.play->ShowAllWnd(false);
}

void MainSession::Quit() {
    if (!CanStopPlaying() || IsTransferBusy())
        return;
    ResetTransferPages();
    CloseWindow(false);
}

void MainSession::ReturnToLogin() {
    m_parts.play->CloseAllWnd();
    ResetTransferPages();
    CloseWindow(true);
}

void MainSession::ReturnToLoginThen(std::function<void()> then) {
    if (then)
        m_afterSession.push_back(std::move(then));
    ReturnToLogin();
}

void MainSession::Expire() {
    m_state = State::Expired;
    SetRunning(false);
    m_parts.window.ShowWaiting(false);
}

void MainSession::OnSessionRevoked() {
    if (!IsAlive())
        return;
    Expire();
    m_parts.play->CloseAllPlayers();
    m_parts.play->CloseAllWnd();
    if (ResetPasswordHelper::instance().ShowReloginTip())
        return ReturnToLogin();
    // The news was about another session than the one that the window shows.
    if (m_state == State::Expired) {
        m_state = State::Alive;
        SetRunning(true);
    }
}

bool MainSession::HandleFatalCode(const ServiceResult& result) {
    if (result.IsMaintenance() && !result.EndsSession()) {
        ShowMaintenance(result);
        return true;
    }
    if (!result.EndsSession())
        return false;
    if (IsAlive()) {
        Expire();
        CPageManage::instance().CloseAllPopups(true);
        ShowMsgBox(m_parts.Hwnd(), result.message);
        ReturnToLogin();
    }
    return true;
}

void MainSession::ShowMaintenance(const ServiceResult& result) {
    // Every request in flight brings the same news.
    if (!IsAlive() || std::exchange(m_showsMaintenance, true))
        return;
    m_toLogin = true;
    m_jobs.StopUserTimer();
    m_parts.window.ShowWaiting(false);
    ShowMaintainMsgBox(m_parts.Hwnd(), result.notice);
    m_showsMaintenance = false;
}

void MainSession::CloseWindow(bool toLogin) {
    if (m_state == State::Closing || m_state == State::Finished)
        return;
    m_state = State::Closing;
    m_toLogin = toLogin;
    m_parts.window.ClosePage(toLogin ? 1 : 0);
}

bool MainSession::OnClose() {
    if (m_state == State::Finished)
        return true;
    // What the session has decided, no box or play window holds up.
    if (m_state != State::Closing &&
        (CPageManage::instance().FlashModalBox() || (m_parts.padCenter && m_parts.padCenter->IsPlayBusy())))
        return false;

    Finish();
    if (m_toLogin) {
        // The user knows why the login page is back.
        TakeSessionExpiredNotice();
        CDataManager::instance().ClearUserInfo();
    }
    for (const std::function<void()>& task : std::exchange(m_afterSession, {}))
        task();
    if (m_toLogin)
        CPageManage::instance().ShowPage(PageId::Login, ShowReason::LoggedOut);
    else
        QuitProgram();
    return true;
}

void MainSession::Finish() {
    if (std::exchange(m_state, State::Finished) == State::Finished)
        return;
    m_settings.SaveWindowPos();
    m_parts.tray->ShowTrayIcon(false);
    m_parts.window.ShowWaiting(false);
    LeaveAccount();
    if (m_parts.padCenter)
        m_parts.padCenter->Close();
}
