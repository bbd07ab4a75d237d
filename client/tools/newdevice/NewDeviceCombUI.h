// The drop-down of the one-click new-device window that lists the brands, or the chosen brand's models, each with a
// tick: a click on a name chooses it, and the random button chooses among the ticked ones. UI thread.
#pragma once

#include "newdevice/BrandModelPicker.h"
#include "shell/WindowBaseUI.h"

class NewDeviceCombUI final : public WindowBaseUI {
public:
    // `changed` runs after each choice and each tick.
    NewDeviceCombUI(HWND owner, BrandModelPicker& picker, PickList list, std::function<void()> changed);

    // Takes the rows of the list as the picker has them.
    void Fill();
    // The top left corner at a point of the screen, unscaled sizes scaled; still hidden.
    void MoveTo(POINT point);

private:
    static constexpr int kWidth = 188;
    static constexpr int kBaseHeight = 85;
    static constexpr int kRowHeight = 33;
    static constexpr int kRowsShown = 10;

    void InitWnd() override;
    void PlaceWnd() override {}
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ShowStates();
    void Changed(bool hide);

    BrandModelPicker& m_picker;
    const PickList m_list;
    const std::function<void()> m_changed;
    ui::CListUI* m_rows = nullptr;
    ui::COptionUI* m_all = nullptr;
    ui::CControlUI* m_random = nullptr;
};
