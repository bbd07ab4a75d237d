#include "settings/SettingsUI.h"

#include "base/ScopeExit.h"
#include "base/SysInfo.h"
#include "base/UserSettings.h"
#include "settings/MachineOrder.h"
#include "settings/SettingsFeatures.h"
#include "settings/about/SettingsAboutUsUI.h"
#include "settings/common/SettingsCommonUI.h"
#include "settings/interface/SettingsInterfaceUI.h"
#include "settings/sync/SettingsSyncUI.h"
#include "shell/MsgBoxes.h"
#include "shell/PageManage.h"
#include "telemetry/Report.h"

namespace {

constexpr int kMachinePage = 1;
constexpr int kMachinesPerPage = 200;

struct TabOption {
    const char* option;
    int index;
};

} // namespace

CSettingsUI::CSettingsUI(HWND owner) : XBaseUI(owner, "Settings/SettingsUI.xml", "SettingsUI") {
    SetWindowTitle("系统设置");
}

void CSettingsUI::InitWnd() {
    Find("btn_close")->OnClick([this] { OnCloseButton(); });
    m_tabs = Find<ui::CTabLayoutUI>("switch");
    m_common = AddChildControl<CSettingsCommonUI>("switch", *this);
    m_interface = AddChildControl<CSettingsInterfaceUI>("switch");
    m_sync = AddChildControl<CSettingsSyncUI>("switch");
    AddChildControl<CSettingsAboutUsUI>("switch");
    m_tabs->SelectItem(static_cast<int>(Tab::Common));

    const std::pair<const char*, Tab> options[] = {{"option_common", Tab::Common},
                                                   {"option_interface", Tab::Interface},
                                                   {"option_sync", Tab::Sync},
                                                   {"option_about_us", Tab::About}};
    for (const auto& entry : options) {
        ui::CControlUI* option = Find(entry.first);
        option->On(ui::NotifyType::SelectChanged, [this, option, tab = entry.second] {
            if (option->IsSelected())
                SelectTab(tab);
        });
    }
    ShowMarks();
    m_common->ReportShow();
}

void CSettingsUI::ShowMarks() {
    const bool interfaceDue = prefs::IsDue(prefs::kInterfaceTabSeen);
    Find("lab_setting_interface_tip")->SetVisible(interfaceDue);
    m_interface->ShowMarks(interfaceDue);
    if (prefs::IsDue(prefs::kSyncDelayTabSeen)) {
        Find("lab_setting_sync_tip")->SetVisible(true);
        m_sync->ShowNewMark();
    }
}

void CSettingsUI::SelectTab(Tab tab) {
    m_tabs->SelectItem(static_cast<int>(tab));
    switch (tab) {
    case Tab::Common:
        m_common->ReportShow();
        break;
    case Tab::Interface:
        m_interfaceVisited = true;
        m_interface->ReportShowOnce();
        break;
    case Tab::Sync:
        util::Report::instance().ReportStatInfo("opsetpage_show");
        prefs::MarkSeen(prefs::kSyncDelayTabSeen);
        Find("lab_setting_sync_tip")->SetVisible(false);
        if (prefs::IsDue(prefs::kArrangeSeen)) {
            prefs::MarkSeen(prefs::kArrangeSeen);
            m_sync->ShowArrangeMark();
        }
        break;
    case Tab::About:
        break;
    }
}

void CSettingsUI::OnCloseButton() {
    if (!m_interfaceVisited)
        return;
    prefs::MarkSeen(prefs::kInterfaceTabSeen);
    PostToMain(WM_PC_HIDE_SETTING_TIP);
}

void CSettingsUI::ShowMachines() {
    if (!SettingsFeatures::instance().showMachines || std::exchange(m_machinesBusy, true))
        return;
    ShowWaiting(true);
    api::RequestLoginDeviceList(kMachinePage, kMachinesPerPage)
        .Send(Token(), [this](const Reply<std::vector<LoginDeviceInfo>>& reply) {
            ShowWaiting(false);
            const base::ScopeExit done([this, alive = Token()] {
                if (alive.Alive())
                    m_machinesBusy = false;
            });
            if (!reply.Ok()) {
                if (!reply.IsForPage())
                    ShowMsgBox(GetHWND(), reply.message);
                return;
            }
            SettingsFeatures::instance().showMachines(
                GetHWND(), settings::OrderMachines(reply.value, util::CSysInfo::GetMachineId()));
        });
}

void ShowSettings(HWND owner) {
    static bool open = false;
    if (std::exchange(open, true))
        return;
    const base::ScopeExit closed([] { open = false; });
    CSettingsUI(owner).DoModal();
}
