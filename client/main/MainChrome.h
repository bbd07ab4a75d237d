// What the header and the side bar show around the pages: the user, the badges, the advert and the mask. UI thread.
#pragma once

#include "base/UiTimer.h"
#include "main/MainParts.h"

class MainChrome {
public:
    explicit MainChrome(MainParts& parts);

    // From the user record.
    void ShowUser();
    void ShowDownloadedHead();
    // Nothing of the account stays.
    void Clear();
    // The lower left corner of the account button, on the screen.
    POINT AccountMenuCorner() const;

    // For a minute, once for each account.
    void ShowSignTip();
    void HideSignTip() { m_signTip->SetVisible(false); }

    void ShowUnreadBadge(bool show) { m_unreadBadge->SetVisible(show); }
    void ShowSettingTip(bool show) { m_settingTip->SetVisible(show); }
    void ShowFreeSpeedBadge(bool show) { m_freeSpeedBadge->SetVisible(show); }
    void ShowContact(bool show) { m_contact->SetVisible(show); }
    // An empty address hides it.
    void ShowAdvert(const std::string& pictureUrl);
    void ShowMask(bool show) { m_mask->SetVisible(show); }
    void ShowMaximised(bool maximised);

private:
    void ShowHead(const std::string& url);

    MainParts& m_parts;
    ui::CControlUI* const m_account = m_parts.window.Find("btn_header");
    ui::CControlUI* const m_head = m_parts.window.Find("lab_header");
    ui::CControlUI* const m_name = m_parts.window.Find("lab_user_name");
    ui::CControlUI* const m_signTip = m_parts.window.Find("btn_sign_tip");
    ui::CControlUI* const m_unreadBadge = m_parts.window.Find("lab_msg_tip");
    ui::CControlUI* const m_settingTip = m_parts.window.Find("lab_setting_tip");
    ui::CControlUI* const m_freeSpeedBadge = m_parts.window.Find("speed_flg_ctr");
    ui::CControlUI* const m_contact = m_parts.window.Find("layout_contact");
    ui::CControlUI* const m_advert = m_parts.window.Find("btn_ad");
    ui::CControlUI* const m_mask = m_parts.window.Find("mask");
    ui::CControlUI* const m_maximise = m_parts.window.Find("btn_max");

    std::string m_headUrl;
    bool m_signTipWasShown = false;
    base::UiTimer m_signTipEnd;
};
