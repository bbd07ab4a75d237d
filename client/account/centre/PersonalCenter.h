// The personal centre: a dialog with a tab for the profile, the password, the phone number and the e-mail address,
// opened from the account menu. It fetches the user record as it opens. UI thread.
#pragma once

#include "account/centre/CentrePage.h"
#include "shell/WindowBaseUI.h"

class CPersonalCenter_TableInfo;
class CPersonalCenter_TableModifyPwd;
class CPersonalCenter_TableBindPhone;
class CPersonalCenter_TableBindMail;
class CPersonalCenter_TableUnbindMail;

class CPensonalCenter final : public XBaseUI, private CentreHost {
public:
    explicit CPensonalCenter(HWND parent);
    ~CPensonalCenter() override;

private:
    enum Tab { kProfile, kPassword, kPhone, kBindMail, kUnbindMail };

    void InitWnd() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::string GetWindowShowEventName() const override { return "menu_myself_init"; }

    void OnUserRecord(const ServiceResult& reply);
    void OnPasswordOption();
    void OnUnbindMail();

    HWND Window() const override { return GetHWND(); }
    void Wait(bool show) override { ShowWaiting(show); }
    void CloseCentre(UINT code) override { Close(code); }
    void ShowMailTab() override;
    void EndSession(std::function<void()> then) override;
    void UserDataChanged() override;

    ui::CTabLayoutUI* m_tabs = nullptr;
    std::unique_ptr<CPersonalCenter_TableInfo> m_profile;
    std::unique_ptr<CPersonalCenter_TableModifyPwd> m_password;
    std::unique_ptr<CPersonalCenter_TableBindPhone> m_phone;
    std::unique_ptr<CPersonalCenter_TableBindMail> m_bindMail;
    std::unique_ptr<CPersonalCenter_TableUnbindMail> m_unbindMail;
};
