// The settings window's second page: how play windows open (quality, direction, place, size) and the order of their
// toolbar, which the user drags. Nothing is stored before "保存". UI thread.
#pragma once

#include "settings/interface/SizeLink.h"
#include "shell/UControlBase.h"

class CResetValueEditUI;

class CSettingsInterfaceUI final : public UControlBase {
public:
    CSettingsInterfaceUI() : UControlBase("Settings/OptionInterfaceUI.xml") {}

    void ShowMarks(bool show);
    // The first time the tab is selected in an opening of the window: with the options as they were loaded.
    void ReportShowOnce();

private:
    void InitPage() override;
    void LoadChoices();
    void LoadSize();
    void AddTools();
    void ShowOrder(const std::vector<int>& order);
    std::vector<int> ShownOrder() const;
    void DropTool(ui::CControlUI* item, POINT point);
    void ToggleSizeLock();
    void ShowSize(settings::PlaySize size);
    bool Linked() const { return !m_sizeFree; }
    void Save();
    void Report(const char* event, bool withSize);

    ui::CContainerUI* m_tools = nullptr;
    CResetValueEditUI* m_width = nullptr;
    CResetValueEditUI* m_height = nullptr;
    ui::CControlUI* m_lock = nullptr;
    // Width and height may be set apart.
    bool m_sizeFree = false;
    bool m_showReported = false;
};
