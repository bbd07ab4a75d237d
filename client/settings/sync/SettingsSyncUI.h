// The settings window's third page: the options of group control, its delay, local text input and how play windows
// are arranged. Stored by the page's save button. UI thread.
#pragma once

#include "shell/UControlBase.h"

class CSettingsSyncUI final : public UControlBase {
public:
    CSettingsSyncUI() : UControlBase("Settings/OptionSyncUI.xml") {}

    void ShowNewMark();
    void ShowArrangeMark();

private:
    void InitPage() override;
    void Load();
    void Bind();
    void Save();
    void FollowDelayOption();

    ui::CEditUI* m_delay = nullptr;
    ui::CEditUI* m_rowCount = nullptr;
    // The row count that was last accepted; empty before any.
    std::string m_lastRowCount;
};
