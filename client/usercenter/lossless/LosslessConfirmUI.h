// The confirmation of a lossless exchange: shows the service's text, starts the moves of the devices, and tells the
// device centre of each device that the service took. A refused request leaves it open for another try. UI thread.
#pragma once

#include "service/api/Exchange.h"
#include "shell/WindowBaseUI.h"

// A device taken into a lossless exchange.
struct ExchangePadEntry {
    int userPadId = 0;
    int padId = 0;
    int groupId = 0;
    std::string padCode;
    // The device's "userCaptureControlCode".
    std::string text;
};

class LosslessConfirmUI final : public XBaseUI {
public:
    // `wait`: the service will move the data once the device is free, and says so in `text`.
    LosslessConfirmUI(HWND owner, bool wait, std::string text, std::vector<ExchangePadEntry> entries);

    bool IsConfirmed() const { return m_confirmed; }

private:
    void InitWnd() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Confirm();
    void OnConfirmed(const Reply<RenewalResults>& reply);
    void OnUnreadable();
    // By id, or by code when the reply has no id.
    const ExchangePadEntry* FindEntry(const RenewalInfo& result) const;
    void ShowResult(int accepted, int failed);

    const bool m_wait;
    const std::string m_text;
    const std::vector<ExchangePadEntry> m_entries;
    bool m_confirmed = false;
    // The confirmation has been sent and not yet answered.
    bool m_confirming = false;
};
