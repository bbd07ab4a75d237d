#include "shell/PageBaseUI.h"

#include "shell/ProgramIdentity.h"

namespace {

const char* LayoutOf(PageId id) {
    return id == PageId::Main ? "MainUI/MainNormalUI.xml" : "LoginUI/LoginNormalUI.xml";
}

} // namespace

CPageBaseUI::CPageBaseUI(PageId id)
    : WindowBaseUI(nullptr, LayoutOf(id), kProductName, WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX), m_id(id) {}

void CPageBaseUI::InitWindow() {
    CPageManage::instance().OnPageCreated(m_id, *this);
    SetIcon(kProgramIconId);
    InitWnd();
}

LRESULT CPageBaseUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY)
        CPageManage::instance().OnPageEnded(*this);
    return WindowBaseUI::HandleMessage(message, wParam, lParam);
}
