// The purchase tab: the service's cashier in the main window, and what the cashier's script asks of the client.
// The main window decides on the address; this page loads it, reloads it at each showing, and holds the calls that
// wait until the cashier has mounted. UI thread.
#pragma once

#include "commerce/cashier/WebShopPage.h"
#include "shell/UControlBase.h"

class H5BuyControlUI final : public UControlBase {
public:
    H5BuyControlUI();

    // Each showing with an address loads it again, also the same one.
    void ShowCefWebView(bool show, const std::string& url);
    // True the first time, then whenever the logged-in account has changed since the last call.
    bool NeedRefresh();
    void CallJsFunction(const std::string& name, const std::string& argument) const;
    void AddPendingJsCall(const std::string& name, const std::string& argument);
    // Another account takes over: the next showing loads the cashier afresh.
    void LeaveAccount();

private:
    struct Account {
        int64_t userId = 0;
        std::string sessionId;
        bool operator==(const Account&) const = default;
    };

    void InitPage() override;
    void PostToOwner(UINT message, WPARAM wParam = 0) const;
    void OpenPayPage(const std::string& argument) const;

    HWND m_owner = nullptr;
    WebShopPage m_web;
    std::optional<Account> m_seenAccount;
};
