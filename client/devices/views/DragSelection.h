// Selecting tiles by dragging a rectangle over them. It watches the window's mouse messages. UI thread.
#pragma once

#include "devices/views/PadGridUI.h"

class PopCoverUI;

class DragSelection {
public:
    struct Listener {
        // False refuses the drag.
        std::function<bool()> onBegin;
        std::function<void(const std::vector<int>& indexes)> onTouch;
    };

    DragSelection(PadGridUI& grid, Listener listener);
    ~DragSelection();

    void HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void Press(POINT point);
    void Move(POINT point);
    bool Begin();
    void End();

    PadGridUI& m_grid;
    const Listener m_listener;
    // Where the button went down, in the grid's content.
    std::optional<POINT> m_anchor;
    // Only while the rectangle shows.
    std::unique_ptr<PopCoverUI> m_cover;
};
