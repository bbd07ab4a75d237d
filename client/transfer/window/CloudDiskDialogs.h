// The cloud disk's two small dialogs: the terms to agree before first use, and the notice that the disk will close
// because the account holds too few devices. Both run modally over their owner. UI thread.
#pragma once

#include "shell/WindowBaseUI.h"

class CloudDiskProtoclUI final : public WindowBaseUI {
public:
    explicit CloudDiskProtoclUI(HWND owner);

    // What this computer keeps of the user's agreement.
    static bool IsAgreed();
    static void SetAgreed(bool agreed);
    // Agreed now.
    static void SaveAgreed();
    // The terms in the user's browser.
    static void OpenTerms();

private:
    void InitWnd() override;
    void RequestSign();
};

class CloudDiskExpireUI final : public WindowBaseUI {
public:
    CloudDiskExpireUI(HWND owner, int padCount, std::string closingDate);

    // False once the notice has led to buying today.
    static bool IsNeedShow();
    bool IsConfirmed() const { return m_confirmed; }

private:
    void InitWnd() override;

    const int m_padCount;
    const std::string m_closingDate;
    bool m_confirmed = false;
};
