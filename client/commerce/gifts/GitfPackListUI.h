// The gift pack ("我的礼包"): the user's coupons and gift activation codes on two pages. The window only hosts them and
// hands them the mouse wheel. Modal. UI thread.
#pragma once

#include "shell/WindowBaseUI.h"

class ActivicationCodeUI;
class CouponUI;

class GitfPackListUI final : public WindowBaseUI {
public:
    // `goActivate` shows the main window's activation-code page.
    GitfPackListUI(HWND owner, std::function<void()> goActivate);

private:
    enum class Tab { Coupons = 0, Codes = 1 };

    void InitWnd() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::string GetWindowShowEventName() const override { return "menu_gift_init"; }

    void ShowTab(Tab tab);

    const std::function<void()> m_goActivate;
    ui::CTabLayoutUI* m_tab = nullptr;
    CouponUI* m_coupons = nullptr;
    ActivicationCodeUI* m_codes = nullptr;
    bool m_shownMarked = false;
};
