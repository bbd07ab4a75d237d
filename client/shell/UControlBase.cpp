#include "shell/UControlBase.h"

#include "shell/WindowMessages.h"
#include "telemetry/Report.h"

void UControlBase::DoInit() {
    CContainerUI::DoInit();
    InitPage();
}

void UControlBase::ShowWaiting(bool show) const {
    if (const HWND window = GetPaintWindow())
        SendMessageW(window, WM_PC_SHOW_WAITING, show ? 1 : 0, 0);
}

void ContainerBaseUI::ReportShowOnce() {
    if (!std::exchange(m_showReported, true))
        util::Report::instance().ReportStatInfo(GetShowEventName());
}
