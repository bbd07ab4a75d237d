// The list rows that stand for an account. UI thread.
#pragma once

#include "uikit/UiKit.h"

// Shows its "btn_del" while the pointer is over it.
class CAccountContainerElementExUI : public ui::CListContainerElementUI {
public:
    std::string GetClass() const override { return "CAccountContainerElementExUI"; }
    // False for an account that cannot be deleted.
    void SetFlag(bool offersDeletion) { m_offersDeletion = offersDeletion; }

protected:
    void DoEvent(const ui::TEventUI& event) override;

private:
    bool m_offersDeletion = true;
};

// Also selects its "opt_sel" when it is pressed.
class CSwitchContainerExUI : public CAccountContainerElementExUI {
public:
    std::string GetClass() const override { return "SwitchContainerExUI"; }

protected:
    void DoEvent(const ui::TEventUI& event) override;
};

// Makes both known to layouts.
void RegisterAccountControls();
