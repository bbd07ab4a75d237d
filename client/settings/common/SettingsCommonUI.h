// The settings window's first page: the version and its check, autostart, the main panel's options (stored as soon
// as they change), the list of logged-in computers, the cloud phones' permissions and the global hot keys (stored by
// the page's save button). UI thread.
#pragma once

#include "settings/common/CommonOptions.h"
#include "settings/common/HotKeyBindings.h"
#include "settings/common/UpdateCheck.h"
#include "shell/UControlBase.h"

class CSettingsUI;

class CSettingsCommonUI final : public UControlBase {
public:
    explicit CSettingsCommonUI(CSettingsUI& window);

    void ReportShow() const;

private:
    void InitPage() override;
    void BindOptions();
    void BindHotKeys();
    void ShowOptions(const settings::CommonOptions& options, const settings::Permissions& permissions);
    settings::CommonOptions ReadOptions();
    void SaveOptions();
    // False, after telling the user, when the registry did not take the change.
    bool SwitchAutoStart(bool wanted);
    void Save();
    void ShowHotKeys();

    CSettingsUI& m_window;
    settings::UpdateCheck m_update;
    ui::CControlUI* m_autoStart = nullptr;
    std::array<ui::CHotKeyUI*, settings::kHotKeyRows.size()> m_hotKeys{};
    std::array<ui::CControlUI*, settings::kHotKeyRows.size()> m_conflicts{};
};
