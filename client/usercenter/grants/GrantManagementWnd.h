// The grant management window of the account menu: redeems a code that another user gave, and lists the grants that
// the user gave and received, each with the grant window behind its "管理". UI thread.
#pragma once

#include "controls/PictureCodeField.h"
#include "service/api/Grants.h"
#include "shell/WindowBaseUI.h"

#include <optional>

class GrantManagementWnd final : public XBaseUI {
public:
    explicit GrantManagementWnd(HWND owner);
    ~GrantManagementWnd() override;

private:
    enum Tab { kRedeem, kGiven, kReceived };

    void InitWnd() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::string GetWindowShowEventName() const override { return "menu_auth_init"; }

    void OnTabSelected(int tab);
    void RequestGrantList(api::GrantListKind kind);
    void ShowGrantList(api::GrantListKind kind, const Reply<GrantList>& reply);
    void AddRow(ui::CListUI& list, const GrantPadInfo& grant, api::GrantListKind kind);
    void Redeem();
    void OnRedeemReply(const Reply<>& reply);
    void ShowPictureRow(bool show);

    ui::CTabLayoutUI* m_tabs = nullptr;
    ui::CControlUI* m_pictureRow = nullptr;
    std::optional<PictureCodeField> m_picture;
    // A newer list drops the replies to the older ones.
    base::Lifetime m_listRequest;
};
