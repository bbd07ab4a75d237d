#include "toolbar/LabExUI.h"

namespace playkit {

bool CLabExUI::Activate() {
    return !std::exchange(m_dragged, false) && CButtonUI::Activate();
}

void CLabExUI::DoEvent(const ui::TEventUI& event) {
    if (event.IsPress()) {
        m_grip = event.point;
        m_dragged = false;
    } else if (event.type == ui::EventType::ButtonUp || event.type == ui::EventType::CaptureLost) {
        m_grip.reset();
    } else if (event.type == ui::EventType::MouseMove && m_grip) {
        // The event's own point may date from before the window's last move.
        if (POINT pointer{}; GetCursorPos(&pointer))
            DragTo(pointer);
    }
    CButtonUI::DoEvent(event);
}

void CLabExUI::DragTo(POINT pointer) {
    RECT window{};
    GetWindowRect(GetPaintWindow(), &window);
    const POINT origin{pointer.x - m_grip->x, pointer.y - m_grip->y};
    // A hand that trembles during a click does not start a drag.
    m_dragged |= std::abs(origin.x - window.left) >= GetSystemMetrics(SM_CXDRAG) ||
                 std::abs(origin.y - window.top) >= GetSystemMetrics(SM_CYDRAG);
    if (m_dragged)
        SetWindowPos(GetPaintWindow(), nullptr, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace playkit
