/*
 * Turns pointer events into sink calls or changed images, then passes them on to the base control.
 * The system button pairs its reports: m_entered is set when an enter is reported, and ReportLeave
 * clears it, whether the leave comes from the pointer or from detaching. The other two controls
 * get their normal and hot images in their constructors.
 */
#include "controls/HoverControls.h"

namespace {

void MakeImageButton(ui::CControlUI& control, std::string_view image, std::string_view hotImage) {
    control.SetClickable(true);
    control.SetCursor(ui::Cursor::Hand);
    control.SetStateImage(image);
    control.SetStateImage(hotImage, ui::State::Hot);
}

} // namespace

void CSystemButtonExUI::SetEventSink(CSysytemButtonEvent* sink) {
    m_sink = sink;
    // The token ends with the sink, and m_sink is used only after asking it.
    m_sinkToken = sink ? sink->m_sinkLifetime.Token() : base::LifetimeToken();
    // A new sink hears of a leave only after an enter of its own.
    m_entered = false;
}

void CSystemButtonExUI::DoEvent(const ui::TEventUI& event) {
    if (event.type == ui::EventType::MouseEnter && m_sinkToken.Alive()) {
        m_entered = true;
        m_sink->OnButtonEnter(*this, GetPos());
    } else if (event.type == ui::EventType::MouseLeave) {
        ReportLeave();
    }
    CButtonUI::DoEvent(event);
}

// Neither in the destructor nor once the window has gone: the sink may be half destroyed by then.
void CSystemButtonExUI::OnDetach() {
    if (IsWindow(GetPaintWindow()))
        ReportLeave();
    CButtonUI::OnDetach();
}

void CSystemButtonExUI::ReportLeave() {
    // The flag is cleared even when the sink has gone, so each reported enter gives at most one
    // leave.
    if (std::exchange(m_entered, false) && m_sinkToken.Alive())
        m_sink->OnButtonLeave(*this);
}

COptionExpandExUI::COptionExpandExUI() {
    MakeImageButton(*this, "file='MainUI/img/expand-right.png' dest='1,0,15,80'",
                    "file='MainUI/img/expand-right-hor.png' dest='1,0,15,80'");
}

void COptionExpandExUI::DoEvent(const ui::TEventUI& event) {
    const bool entered = event.type == ui::EventType::MouseEnter;
    // The image goes on the parent, so the whole panel lights up; an empty name takes it away.
    if ((entered || event.type == ui::EventType::MouseLeave) && GetParent())
        GetParent()->SetBkImage(entered ? "MainUI/img/expand-bk.png" : "");
    CControlUI::DoEvent(event);
}

COptionSelExUI::COptionSelExUI() {
    MakeImageButton(*this, "file='MainUI/img/opt-nor.png' dest='0,0,16,16'",
                    "file='MainUI/img/opt-hor.png' dest='0,0,16,16'");
}
