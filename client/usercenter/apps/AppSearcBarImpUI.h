// The drop-down of recent app searches under the search edit. It never takes the focus, so typing goes on into the
// edit while it shows; a chosen term and the clearing go to its owner as tasks under the owner's lifetime. UI thread.
#pragma once

#include "widgets/LayoutWindow.h"

#include <functional>

class AppSearcBarImpUI final : public widgets::LayoutWindow {
public:
    struct Callbacks {
        std::function<void(std::string term)> select;
        std::function<void()> clear;
    };

    AppSearcBarImpUI(HWND owner, base::LifetimeToken ownerAlive, Callbacks callbacks);

    // Shows the terms, at most six rows, with its top left at that point of the screen, without activating it.
    void ShowAt(POINT at, const std::vector<std::string>& terms);
    void Hide();
    bool IsShown() const { return IsWindowVisible(GetHWND()); }

private:
    static constexpr int kWidth = 280;
    static constexpr int kRowHeight = 40;
    static constexpr int kHeaderHeight = 50;
    static constexpr int kMostRows = 6;

    void InitWnd() override;
    void PlaceWnd() override {}
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Tell(std::function<void()> task);

    const base::LifetimeToken m_ownerAlive;
    const Callbacks m_callbacks;
};
