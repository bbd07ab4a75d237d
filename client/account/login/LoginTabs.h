// The two forms of a login window: account with password, and phone number with SMS code. Each fills itself from its
// saved accounts, checks its input and turns it into LoginParams. UI thread.
#pragma once

#include "account/form/SmsCodeButton.h"
#include "account/login/LoginFlow.h"
#include "account/login/WinListExUI.h"
#include "controls/PictureCodeField.h"

// Which window a form serves: the login page, or the dialog in which a logged-in user adds another account.
enum class LoginRole { Page, Switch };

struct Credentials {
    std::string account;
    std::string password;
};

class LoginTabView {
public:
    class Listener {
    public:
        virtual void OnSubmit() = 0;
        // The picture-code row has come or gone.
        virtual void OnFormResized() = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~LoginTabView() = default;

    // Nothing, with a tip shown, when the input will not do.
    virtual std::optional<LoginParams> ReadLogin() = 0;

    const std::vector<LocalUserInfo>& SavedList() const;
    // From the newest saved account; empty when there is none.
    void FillNewest();

    const std::string& Account() const { return m_account->GetText(); }
    virtual void SetAccount(const std::string& account) { m_account->SetText(account); }
    bool WantsAutoLogin() const { return m_autoLogin->IsSelected(); }
    void FocusSubmit() const { m_submit->SetFocus(); }

    bool IsVerifyRowShown() const { return m_verifyRow->IsVisible(); }
    // Shows the picture-code row with a fresh picture, and the tip below it.
    void AskForPictureCode(const std::string& tip);
    void RenewShownPicture();
    // Below the password or the SMS code.
    void RefuseSecret(const std::string& tip) const;

protected:
    struct Names {
        const char* account;
        const char* dropList;
        const char* secret;
        const char* verifyRow;
        const char* pictureCode;
        const char* picture;
        const char* autoLogin;
        const char* submit;
    };

    LoginTabView(ui::CControlUI& root, LoginTab tab, const Names& names, LoginRole role, Listener& listener);

    virtual void FillSavedAccount(const LocalUserInfo& saved);
    void ShowVerifyRow(bool show);
    bool CheckPictureCode() const;
    // Empty while the row is hidden.
    std::string PictureCode() const;

    const LoginRole m_role;
    Listener& m_listener;
    ui::CEditUI* const m_account;
    ui::CEditUI* const m_secret;
    ui::CEditUI* const m_pictureCode;
    ui::CControlUI* const m_autoLogin;
    ui::CControlUI* const m_submit;

private:
    void ShowAccountDropList();
    void OnDropListClosed(CWinListExUI::Choice choice);

    const LoginTab m_tab;
    ui::CControlUI* const m_dropList;
    ui::CControlUI* const m_verifyRow;
    PictureCodeField m_picture;
    base::Lifetime m_lifetime;
};

class AccountTab final : public LoginTabView {
public:
    AccountTab(ui::CControlUI& root, LoginRole role, Listener& listener);

    std::optional<LoginParams> ReadLogin() override;
    void SetAccount(const std::string& account) override;
    // As if the user had typed them.
    void Fill(const Credentials& credentials);

private:
    void FillSavedAccount(const LocalUserInfo& saved) override;
    void ForgetPassword();

    ui::CControlUI* const m_savePassword;
    // Set while the password edit shows the placeholder that stands for it.
    std::string m_savedDigest;
};

class PhoneTab final : public LoginTabView {
public:
    PhoneTab(ui::CControlUI& root, LoginRole role, Listener& listener);

    std::optional<LoginParams> ReadLogin() override;

private:
    bool CheckPhone() const;
    void RequestSmsCode();
    void OnSmsReply(const Reply<>& reply);

    SmsCodeButton m_sms;
};
