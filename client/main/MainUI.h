// The window that the user lives in after the login: a header, a side bar and the pages behind it. It only routes;
// MainComponents does the work, and MainFeatures says what there is to host. UI thread.
#pragma once

#include "shell/PageBaseUI.h"

struct MainComponents;

class CMainUI final : public CPageBaseUI {
public:
    CMainUI();
    ~CMainUI() override;

    // A switch of accounts. False when the user keeps a transfer; otherwise one of the next two calls must follow.
    bool PrepareSwitchAccount();
    void ReloadForNewAccount();
    // Undoes the preparation.
    void StartTimers();
    void ResetToPadPage();

    // Null until the window has been created.
    MainComponents* Components() const { return m_main.get(); }

private:
    void InitWnd() override;
    void OnShowPage(ShowReason reason) override;
    void Notify(const ui::TNotifyUI& notification) override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OperateServiceEvent(OPERATION_DATA& record) override;

    template <class Page>
    Page* HostPage(std::string_view container, const std::function<std::unique_ptr<Page>()>& make);

    std::unique_ptr<MainComponents> m_main;
};

// Null while nobody is logged in.
CMainUI* GetMainUI();
