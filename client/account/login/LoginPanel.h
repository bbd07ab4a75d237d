// Everything inside a login window: the two forms, registration and password reset, and what each reply of a login
// leads to. The login page and the switch-login window each have one. UI thread.
#pragma once

#include "account/OutsideLogin.h"
#include "account/login/LoginTabs.h"
#include "shell/WindowBaseUI.h"

class CForgetPasswordEx;
class CNewDeviceVerifyUI;
class CRegisterUI;
class LoginBindPhoneUI;

class LoginPanel final : private LoginTabView::Listener {
public:
    class Host {
    public:
        // Before anything is shown for it. With LoggedIn, the user has changed.
        virtual void OnLoginOutcome(LoginOutcome outcome) = 0;
        // The window has nothing more to ask of the new user.
        virtual void OnLoginComplete(bool phoneWasBound) = 0;

    protected:
        ~Host() = default;
    };

    // From the window's InitWnd. Without `outside`, the buttons of the outside accounts are disabled.
    LoginPanel(WindowBaseUI& window, Host& host, LoginRole role, IOutsideLogin* outside);
    ~LoginPanel();

    // Fills both forms from the saved accounts and shows one of them.
    void Open(LoginTab tab);
    LoginTab Tab() const;
    // Also leaves the registration or the password reset.
    void SelectTab(LoginTab tab);
    LoginTabView& Form();
    void AuthoriseOutside(LoginKind kind);
    // Who vouched for the last login that ended.
    LoginKind LastKind() const { return m_lastKind; }

    // With what the shown form holds, or with `params`. False when nothing was sent.
    bool DoLogin();
    bool DoLogin(LoginParams params);

    // The window passes on each of its messages.
    void HandleMessage(UINT message, WPARAM wParam);
    void ReportMaintenance(const ServiceResult& reply) const;

private:
    void OnSubmit() override { DoLogin(); }
    void OnFormResized() override { FitLayout(); }

    void BindButtons();
    void FitLayout();
    void ShowRegistration();
    void ShowPasswordReset();
    void ContactCustomerService();

    void OnOutsideAnswer(UINT message, const OutsideAnswer& answer);
    void OnLoginResult(const LoginResult& result);
    void ShowRefusal(const LoginResult& result);
    void OfferUpdate(const LoginResult& result);
    void VerifyNewDevice();
    void CheckBindPhoneRemind();
    void ShowBindPhone();
    void SetBusy(bool busy);
    HWND BoxOwner() const;

    WindowBaseUI& m_window;
    Host& m_host;
    const LoginRole m_role;
    IOutsideLogin* const m_outside;
    ui::CTabLayoutUI* const m_loginOrReset;
    ui::CTabLayoutUI* const m_loginOrRegister;
    ui::CTabLayoutUI* const m_forms;
    AccountTab m_accountTab;
    PhoneTab m_phoneTab;

    // The pages belong to their containers; the verification window lives for its modal loop.
    CRegisterUI* m_registration = nullptr;
    CForgetPasswordEx* m_passwordReset = nullptr;
    CNewDeviceVerifyUI* m_verification = nullptr;
    std::unique_ptr<LoginBindPhoneUI> m_binding;

    LoginFlow m_flow;
    bool m_busy = false;
    LoginKind m_lastKind = LoginKind::Own;
};
