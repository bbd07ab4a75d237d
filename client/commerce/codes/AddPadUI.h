// The page that adds cloud phones by activation codes: the codes that the user entered, each with what the service
// said of it, redeemed in batches. A sub-page of the activation-code page. UI thread.
#pragma once

#include "commerce/codes/CodeRedeemer.h"
#include "commerce/codes/CodeRows.h"
#include "commerce/codes/PictureCodeRow.h"
#include "shell/UControlBase.h"

class CAddPadUI final : public UControlBase {
public:
    CAddPadUI();

    // The group that new devices join.
    void ResetGroups();
    // After a switch of accounts: drops the codes with their results, and gives the commit button back from a commit
    // of the account that left, which tells nothing more.
    void Clear();

private:
    void InitPage() override;
    void AddCodes();
    // False, asking nothing, for an empty list.
    bool AskAboutRows(const char* text) const;
    void RemoveAll();
    void RemoveSucceeded();
    void Commit();
    void OnFailed(const ServiceResult& reply);
    void OnFinished(CodeRedeemer::Totals totals);
    void Draw();

    HWND m_owner = nullptr;
    ui::CContainerUI* const m_list;
    ui::CControlUI* const m_commit;
    PictureCodeRow m_picture;
    std::vector<codes::CodeRow> m_rows;
    CodeRedeemer m_redeemer;
};
