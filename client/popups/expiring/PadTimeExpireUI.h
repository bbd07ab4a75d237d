// Warns that some cloud phones expire within hours, one tile per kind of device, and offers to renew them. Shown at
// most a server-set number of times a day. UI thread.
#pragma once

#include "popups/expiring/ExpiryRules.h"
#include "shell/WindowBaseUI.h"

class PadTimeExpireUI final : public XBaseUI {
public:
    // `renew` is true for the renew button; `parameters` go to the cashier.
    using DoneCallback = std::function<void(bool renew, const std::string& parameters)>;

    // Without a cashier to renew at, the renew button is disabled.
    PadTimeExpireUI(HWND owner, PadExpireData data, bool canRenew, DoneCallback done);

    // Counts the showings in the user's settings; without a user it always may.
    static bool CanShowToday();
    // Negative values change nothing.
    static void SetMaxShowTimes(int times);

private:
    void InitWnd() override;
    void AddTiles(const ExpiryLayout& layout);
    void CloseDialog(bool renew);

    const PadExpireData m_data;
    const bool m_canRenew;
    const std::string m_renewParameters;
    DoneCallback m_done;
    bool m_closed = false;
};
