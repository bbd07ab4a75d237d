// The page that renews the user's cloud phones by activation codes: one row per device of the chosen grade tab, into
// which the user puts codes, redeemed in batches. A sub-page of the activation-code page. UI thread.
#pragma once

#include "commerce/codes/CodeRedeemer.h"
#include "commerce/codes/CodeRows.h"
#include "commerce/codes/PictureCodeRow.h"
#include "shell/UControlBase.h"

class CDevicesIncreaseTimeUI final : public UControlBase {
public:
    CDevicesIncreaseTimeUI();

    // Shows the first grade tab of the platform that has devices; the rows left in the tabs before stay for the
    // tabs' next visits.
    void ShowDevices(codes::RenewRowModel::DevicesByGrade devices, bool ios);
    // After a switch of accounts: drops the devices and every tab's rows, and gives the commit button back from a
    // commit of the account that left, which tells nothing more.
    void Clear();

private:
    void InitPage() override;
    void SelectTab(size_t tab, bool reload);
    void AddCodes();
    void Commit();
    // After a box, which the page may not have outlived.
    void Finish(const char* text);
    void OnFailed(const ServiceResult& reply);
    void OnFinished(CodeRedeemer::Totals totals);
    bool Ask(const char* text) const;
    void Draw();

    HWND m_owner = nullptr;
    ui::CContainerUI* const m_list;
    ui::CControlUI* const m_commit;
    std::vector<ui::CControlUI*> m_tabs;
    PictureCodeRow m_picture;
    codes::RenewRowModel m_model;
    // The tab whose rows the running commit sent.
    std::optional<size_t> m_committing;
    CodeRedeemer m_redeemer;
};
