// The list of picture qualities that drops from a play window's quality button. UI thread only.
#pragma once

#include "popups/BaseWnd.h"

#include <array>
#include <utility>

namespace playkit {

struct QualityOption {
    const char* control;
    const char* label;
    int level; // 0: automatic
};

// The settings keep a position in this list.
inline constexpr std::array<QualityOption, 5> kQualityOptions{{{"hd_option", "高清", 1},
                                                               {"normal_option", "普通", 2},
                                                               {"fast_option", "高速", 3},
                                                               {"ultrafast_option", "极速", 4},
                                                               {"auto_option", "自动", 0}}};

// An unknown level counts as automatic.
std::size_t QualityOptionOf(int level);

class CSetqualityUI final : public BaseWnd {
public:
    explicit CSetqualityUI(HWND owner);

    // Under the button, whose rectangle is in screen pixels. It hides by itself on a choice or a click elsewhere.
    void Show(const RECT& button, int level);
    void Hide();
    // Whether a press on the button hid the list, since the last time this was asked; its click is then no reason
    // to open it again.
    bool TakeHiddenByPress() { return std::exchange(m_hiddenByPress, false); }

    std::function<void(int level)> onChosen;
    std::function<void()> onHidden;

private:
    void InitWnd() override;
    void OnDismiss() override { Hide(); }
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool IsPointerOnButton() const;

    RECT m_button{};
    bool m_hiddenByPress = false;
};

} // namespace playkit
