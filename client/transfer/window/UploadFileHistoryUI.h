// The upload window's history: one row per device and file with its outcome, newest task on top. UI thread.
#pragma once

#include "shell/UControlBase.h"

#include <set>

class UploadFileHistoryUI final : public ContainerBaseUI {
public:
    UploadFileHistoryUI() : ContainerBaseUI("Upload/UploadFileHistoryUI.xml") {}

    // False when a row of that identifier is already listed, or a text is missing.
    bool AddHistoryItem(int64_t taskId, const std::string& identifier, const std::string& deviceName,
                        const std::string& fileName, bool ok, const std::string& state);
    // Reports the counts, then empties the list.
    void Reset();
    int Failures() const { return m_failures; }

private:
    struct Placed {
        int64_t taskId;
        ui::CControlUI* view;
    };

    void InitPage() override;

    ui::CListUI* m_list = nullptr;
    ui::CTabLayoutUI* m_states = nullptr;
    std::set<std::string> m_identifiers;
    std::vector<Placed> m_rows;
    int m_successes = 0;
    int m_failures = 0;
};
