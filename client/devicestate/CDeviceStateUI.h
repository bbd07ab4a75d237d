// The cloud-phone status window: the devices that the service offers to replace, to select and replace, and the
// devices that the user marked as abnormal, to report as faulty. Closing only hides it. UI thread.
#pragma once

#include "service/AbnormalPads.h"
#include "service/api/Replacement.h"
#include "shell/WindowBaseUI.h"

struct PadToReplace {
    std::string padCode;
    std::string name;
};

class CDeviceStateUI final : public XBaseUI {
public:
    explicit CDeviceStateUI(HWND owner);

    void ShowAndRefresh();
    void RequestStateList();
    // Returns the number of marks.
    size_t FillMarkList();
    void RemoveStateRow(const std::string& padCode);

    // Set once the user has confirmed a replacement.
    bool IsReplaceStarted() const { return m_replaceStarted; }
    std::deque<PadToReplace> GetSelectedPads() const { return m_selected; }

private:
    void InitWnd() override;
    void ShowPage(bool systemCheck);
    void FillStateList(const std::vector<RenewPadCandidate>& candidates);
    void CollectSelected();
    void SyncSelectAll(const char* list, const char* box, const char* rowBox);
    void SelectAllRows(const char* list, const char* rowBox, bool selected);
    void Replace();
    void ClearMarks();
    void RemoveMark(ui::CControlUI* row);
    void ReportFaults();
    void OnFaultsReported(const Reply<>& reply);

    const HWND m_owner;
    bool m_replaceStarted = false;
    std::deque<PadToReplace> m_selected;
    std::vector<std::string> m_reported;
};
