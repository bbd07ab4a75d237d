// Lists the accounts that have logged in on this computer, and switches to one, adds one or forgets one. UI thread.
#pragma once

#include "account/OutsideLogin.h"
#include "account/login/LoginFlow.h"
#include "account/switching/SwitchHost.h"
#include "shell/WindowBaseUI.h"

class SwitchAccountUI final : public XBaseUI {
public:
    SwitchAccountUI(HWND owner, ISwitchHost& host, IOutsideLogin* outside = nullptr);

private:
    // What the host is still owed when the window ends, in whatever way it does.
    enum class Stage { Idle, Prepared, Switched };

    struct Row {
        AccountSession entry;
        ui::CControlUI* option;
    };

    void InitWnd() override;
    void OnFinalMessage(HWND window) override;
    std::string GetWindowShowEventName() const override { return "menu_account_init"; }

    void LoadAccounts();
    void AddRow(const AccountSession& entry);
    void AdjustHeight();
    void DeleteAccount(int64_t userId);

    void AddAccount();
    void LoginSelected();
    void SwitchDirectly(const AccountSession& entry);
    void OnSwitchResult(const AccountSession& entry, const LoginResult& result);
    void ReloginAccount(const AccountSession* entry);
    void FinishSwitch();

    bool StopPlaying();
    bool Prepare();
    void Resume();
    void SetBusy(bool busy);
    bool Confirm(const char* question) const;

    ISwitchHost& m_host;
    IOutsideLogin* const m_outside;
    ui::CContainerUI* m_list = nullptr;
    ui::CControlUI* m_submit = nullptr;
    // The logged-in account comes first.
    std::vector<Row> m_rows;
    LoginFlow m_flow;
    Stage m_stage = Stage::Idle;
};
