// A label in a title bar that can be clicked and still drags the window. A drag is no click. UI thread only.
#pragma once

#include "uikit/controls/Button.h"

namespace playkit {

class CLabExUI final : public ui::CButtonUI {
public:
    bool Activate() override;

private:
    void DoEvent(const ui::TEventUI& event) override;
    void DragTo(POINT pointer);

    // Where the button went down, in the client area.
    std::optional<POINT> m_grip;
    bool m_dragged = false;
};

} // namespace playkit
