// The dialog into which the user types or pastes activation codes, one a line. UI thread.
#pragma once

#include "shell/WindowBaseUI.h"

class CAuthorizationInputUI final : public XBaseUI {
public:
    static constexpr UINT kConfirmed = 1;

    explicit CAuthorizationInputUI(HWND owner);

    // After DoModal gave kConfirmed: the codes, each once, in the order typed.
    const std::vector<std::string>& GetCodes() const { return m_codes; }

private:
    void InitWnd() override;
    void OnFinalMessage(HWND window) override;
    void Confirm();

    std::vector<std::string> m_codes;
};
