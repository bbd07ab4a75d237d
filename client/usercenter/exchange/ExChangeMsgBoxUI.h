// The box after an exchange: on its first page the devices that were refused, whose codes it copies; on its second
// the success of all. UI thread.
#pragma once

#include "shell/WindowBaseUI.h"

class ExChangeMsgBoxUI final : public XBaseUI {
public:
    ExChangeMsgBoxUI(HWND owner, bool successPage);

    // The refused devices' codes, one a line.
    void SetCopyText(std::string text) { m_copyText = std::move(text); }

private:
    void InitWnd() override;
    void Copy();

    const bool m_successPage;
    std::string m_copyText;
};
