// The drop-down of exchange reasons under the exchange window's reason button. One click toggles one reason and
// closes it; the opener keeps the choice for the next opening. UI thread.
#pragma once

#include "shell/WindowBaseUI.h"

struct ExchangeReason;

class ExchangeComUI final : public XBaseUI {
public:
    static constexpr int kRowHeight = 28;
    static constexpr int kMostShown = 5;

    explicit ExchangeComUI(HWND owner);

    // Fills the list and places the window at that point of the screen, `width` wide. False without reasons.
    bool Fill(POINT at, int width, const std::vector<ExchangeReason>& reasons);
    // Writes each option's state back into the reasons; the chosen texts joined with ",".
    std::string ReadChoice(std::vector<ExchangeReason>& reasons) const;

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PlaceWnd() override {}
};
