// Asks before cloud-disk files are deleted: page 0 for the ticked files, page 1 when some of them are still being
// downloaded to this PC. Modal over its owner; only records the answer. UI thread.
#pragma once

#include "shell/WindowBaseUI.h"

class CloudDiskAlertUI final : public WindowBaseUI {
public:
    enum Page { kDeleteFiles = 0, kDeleteDownloading = 1 };

    CloudDiskAlertUI(HWND owner, int page);

    bool IsConfirmed() const { return m_confirmed; }

private:
    void InitWnd() override;

    const int m_page;
    bool m_confirmed = false;
};
