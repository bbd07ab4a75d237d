// The grant window of one device: grants it to an account or by a code, or shows the present grant and cancels it.
// From the device menu it asks the service which to show; from the grant management it shows a listed grant. UI
// thread.
#pragma once

#include "service/PadInfo.h"
#include "service/api/Grants.h"
#include "shell/WindowBaseUI.h"
#include "usercenter/grants/GrantRules.h"

class GrantWnd final : public XBaseUI {
public:
    // For the device with that code.
    GrantWnd(HWND owner, const std::string& padCode);
    // For a grant of the management's list.
    GrantWnd(HWND owner, const GrantPadInfo& listed);

private:
    void InitWnd() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::string GetWindowShowEventName() const override {
        return m_listed ? std::string() : std::string("onefunc_auth_init");
    }

    void RequestGrantInfo();
    void OnGrantInfo(const Reply<GrantDetail>& reply);
    void ShowGrantPage();
    void RequestDayLimit();
    void OnGrantTypeSelected(int index);
    void Grant();
    void OnGrantReply(const Reply<>& reply);
    void ShowGrantDetail(const std::string& padName);
    void CopyCode();
    void CancelGrant();
    // The device centre, and the grant management that opened this window, read the grants again.
    void TellGrantChanged() const;
    bool IsOwnerMain() const;

    PadInfo m_pad;
    int m_userPadId = 0;
    int m_daysLeft = 0;
    bool m_listed = false;
    GrantDetail m_grant;
    int m_dayLimit = kDefaultGrantDayLimit;
    // A grant or its cancelling has been sent and not yet answered.
    bool m_changing = false;
    ui::CContainerUI* m_page = nullptr;
};

// The page of the grant agreement, in the user's browser.
void OpenGrantAgreement();
