// How a control takes the events that its window routes to it, and tells its handlers and its window what happened:
// the notifications, a clickable control's button behaviour, and its timers.
#include "uikit/controls/Control.h"

#include "uikit/layouts/Container.h"
#include "uikit/window/PaintManager.h"

namespace ui {

bool TNotifyUI::IsFrom(std::string_view senderName) const {
    return sender->HasName(senderName);
}

void CControlUI::On(NotifyType type, NotifyHandler handler) {
    OnNotify([type, handler = std::move(handler)](const TNotifyUI& notification) {
        if (notification.type == type)
            handler(notification);
    });
}

void CControlUI::On(NotifyType type, std::function<void()> handler) {
    On(type, [handler = std::move(handler)](const TNotifyUI&) { handler(); });
}

void CControlUI::SendNotify(NotifyType type, WPARAM wParam, LPARAM lParam) {
    const auto hold = HoldRemoved();
    const TNotifyUI notification{type, this, m_manager ? m_manager->GetMousePos() : POINT{}, wParam, lParam};
    // A copy: a handler may add another.
    for (const NotifyHandler& handler : std::vector(m_notifyHandlers))
        handler(notification);
    if (m_manager)
        m_manager->Deliver(notification);
}

void CControlUI::Event(const TEventUI& event) {
    const auto hold = HoldRemoved();
    for (const EventHandler& handler : std::vector(m_eventHandlers)) {
        if (handler(event))
            return;
    }
    DoEvent(event);
}

bool CControlUI::Activate() {
    if (!m_enabled || !IsShown())
        return false;
    SendNotify(NotifyType::Click);
    return true;
}

void CControlUI::SetTimer(UINT id, UINT milliseconds) {
    m_timers[id] = milliseconds;
    if (m_manager)
        m_manager->StartTimer(*this, id, milliseconds);
}

void CControlUI::KillTimer(UINT id) {
    if (m_timers.erase(id) > 0 && m_manager)
        m_manager->StopTimer(*this, id);
}

bool CControlUI::HandleAsButton(const TEventUI& event) {
    if (event.IsPress()) {
        SetLookValue(m_armed, true);
        SendNotify(NotifyType::LeftButtonDown);
        if (event.type == EventType::DblClick)
            SendNotify(NotifyType::DbClick);
    } else if (event.type == EventType::ButtonUp) {
        const bool clicked = m_armed && Contains(GetVisibleRect(), event.point);
        SetLookValue(m_armed, false);
        SendNotify(NotifyType::LeftButtonUp);
        if (clicked && m_manager)
            Activate();
    } else if (event.type == EventType::KeyDown && (event.key == VK_SPACE || event.key == VK_RETURN) && IsFocused()) {
        Activate();
    } else {
        return false;
    }
    return true;
}

void CControlUI::DoEvent(const TEventUI& event) {
    if (m_clickable && m_enabled && HandleAsButton(event))
        return;
    switch (event.type) {
    case EventType::MouseEnter:
    case EventType::MouseLeave:
        if (m_hoverNotify)
            SendNotify(event.type == EventType::MouseEnter ? NotifyType::MouseEnter : NotifyType::MouseLeave);
        return;
    case EventType::SetFocus:
    case EventType::KillFocus:
        Invalidate();
        return SendNotify(event.type == EventType::SetFocus ? NotifyType::SetFocus : NotifyType::KillFocus);
    case EventType::Timer:
        return SendNotify(NotifyType::Timer, event.timerId);
    case EventType::ButtonUp:
    case EventType::CaptureLost:
        SetLookValue(m_armed, false);
        break;
    case EventType::DblClick:
        if (!m_name.empty() && m_enabled)
            SendNotify(NotifyType::DbClick);
        break;
    case EventType::RButtonUp:
        if (m_menuUsed && m_enabled)
            return SendNotify(NotifyType::Menu);
        break;
    default:
        break;
    }
    if (m_parent && m_manager)
        m_parent->Event(event);
}

} // namespace ui
