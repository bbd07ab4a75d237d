#include "popups/ToolTipsUI.h"

namespace playkit {
namespace {

constexpr std::chrono::seconds kShownFor{3};

} // namespace

CToolTipsUI::CToolTipsUI(HWND owner)
    : BaseWnd(owner, "PadViewer/xml/tooltips_ui.xml", "ToolTipsUI", WS_EX_NOACTIVATE | WS_EX_TRANSPARENT) {}

void CToolTipsUI::InitWnd() {
    m_end.Start(kShownFor, [this] { Close(); });
}

void CToolTipsUI::PointAt(const RECT& button) {
    if (!GetHWND())
        return;
    const RECT left = ui::Offset(button, -ui::Width(button), 0);
    MoveTo(ui::AlignedIn(left, Scale(GetAttributes().size), ui::Align::End, ui::Align::Center));
    ShowWindow(true, false);
}

} // namespace playkit
