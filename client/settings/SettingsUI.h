// The settings window: four pages (common, interface, group control, about) beside their tabs, the tabs' new-feature
// marks, and the list of the computers that the account has logged in on. Modal over the main window. UI thread.
#pragma once

#include "shell/WindowBaseUI.h"

class CSettingsCommonUI;
class CSettingsInterfaceUI;
class CSettingsSyncUI;

class CSettingsUI final : public XBaseUI {
public:
    explicit CSettingsUI(HWND owner);

    // One at a time: while a list is asked for or shown, nothing more.
    void ShowMachines();

private:
    enum class Tab { Common, Interface, Sync, About };

    void InitWnd() override;
    void ShowMarks();
    void SelectTab(Tab tab);
    void OnCloseButton();

    CSettingsCommonUI* m_common = nullptr;
    CSettingsInterfaceUI* m_interface = nullptr;
    CSettingsSyncUI* m_sync = nullptr;
    ui::CTabLayoutUI* m_tabs = nullptr;
    bool m_interfaceVisited = false;
    bool m_machinesBusy = false;
};

// Opens the window unless it is open already; returns when it has closed.
void ShowSettings(HWND owner);
