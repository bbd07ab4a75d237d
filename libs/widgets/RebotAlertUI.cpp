#include "widgets/RebotAlertUI.h"

namespace widgets {
namespace {

// Heights are unscaled.
struct Page {
    const char* name;
    int height;
    int windowHeight;
};

constexpr Page kPlainPage{"plain_page", 36, 156};
constexpr Page kSpeedBoundPage{"speed_page", 72, 198};
constexpr Page kDeepPage{"deep_page", 72, 180};

constexpr UINT kDeepAnswer = IDRETRY;

} // namespace

RebotAlertUI::RebotAlertUI(HWND owner, RebootOptions options)
    : LayoutWindow(owner, "PopUI/RebootAlertUI.xml", "RebotAlertUI"), m_options(options) {}

RebootChoice RebotAlertUI::Ask() {
    const UINT answer = DoModal();
    return answer == IDOK          ? RebootChoice::Reboot
           : answer == kDeepAnswer ? RebootChoice::DeepReboot
                                   : RebootChoice::None;
}

void RebotAlertUI::InitWnd() {
    const Page& page = m_options.speedBound ? kSpeedBoundPage : m_options.deepOffered ? kDeepPage : kPlainPage;
    auto* pages = Find<ui::CTabLayoutUI>("main_layout");
    pages->SelectPage(Find(page.name));
    pages->SetFixedHeight(page.height);
    ResizeClient({GetAttributes().size.cx, page.windowHeight});

    Find("deep_reboot_btn")->SetVisible(m_options.deepOffered);
    SetAnswers(
        {{"reboot_btn", IDOK}, {"deep_reboot_btn", kDeepAnswer}, {"cancel_btn", IDCANCEL}, {"btn_close", IDCANCEL}});
}

} // namespace widgets
