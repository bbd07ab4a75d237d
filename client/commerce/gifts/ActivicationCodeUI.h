// The gift pack's second page: the activation codes that the user was given, in lists of unused, used and expired
// ones. Unused codes are copied one by one or ticked (at most 50) and copied together; after a copy the user may go to
// the main window's activation-code page. UI thread.
#pragma once

#include "commerce/gifts/CodeTicks.h"
#include "commerce/gifts/GiftListPage.h"

class ActivicationCodeUI final : public GiftListPage {
public:
    // `goActivate`: shows the main window's activation-code page and closes the gift pack.
    ActivicationCodeUI(HWND mainWindow, std::function<void()> goActivate);

private:
    void AddCards(GiftList& list, const GiftPage& page) override;
    void OnFailed(const ServiceResult& reply) override;
    void OnListShown(const GiftList& list) override;

    void OnTickChanged(ui::COptionUI& box);
    void SelectAll(bool tick);
    void UpdateCopyButtons();
    // The ticked cards' codes, one a line; empty when none is ticked.
    std::string TickedCodes() const;
    // Onto the clipboard; then offers the way on to the activation, or tells that the copy failed.
    void Copy(const std::string& text);
    void ShowTickLimitTip();
    void ShowCopySuccessBox();
    std::vector<ui::COptionUI*> UnusedBoxes() const;

    const HWND m_main;
    const std::function<void()> m_goActivate;
    ui::CControlUI* const m_copyBar;
    ui::CControlUI* const m_copyAll;
    ui::CControlUI* const m_selectAll;
    CodeTicks m_ticks;
};
