#include "widgets/MsgBox.h"

namespace widgets {
namespace {

// Enough for a scrolling field to be worth reading.
constexpr int kLeastRichHeight = 280;

} // namespace

CMsgBox::CMsgBox(HWND owner, const MsgBoxKind& kind, MsgBoxParam param)
    : LayoutWindow(owner, kind.layout, kind.className, WS_POPUP, kind.exStyle),
      m_size(kind.size),
      m_param(std::move(param)) {
    SetWindowTitle(kind.windowTitle);
}

bool CMsgBox::IsOptionChecked() const {
    const ui::CControlUI* option = TryFind("opt_sel");
    return option && option->IsSelected();
}

void CMsgBox::InitWnd() {
    auto* title = Find<ui::CLabelUI>("title");
    if (!m_param.title.empty())
        title->SetText(m_param.title);
    if (m_param.titleLeft) {
        title->SetAlign(ui::Align::Start);
        Find("title_indent")->SetFixedWidth(12);
    }
    if (!m_param.confirmCaption.empty())
        Find("yes_button")->SetText(m_param.confirmCaption);
    if (m_param.destructive)
        Find("yes_button")->SetAttribute("style", "danger");
    Find("cancel_button")->SetVisible(m_param.type == MsgBoxType::Confirm);
    auto* option = Find("option_row");
    option->SetVisible(m_param.withOption);
    // The option lines up with a text that starts at the left.
    if (m_param.textLeft)
        option->SetAttribute("childalign", "left");
    SetAnswers({{"yes_button", IDOK}, {"cancel_button", IDCANCEL}, {"close_button", IDCANCEL}});

    SIZE size{m_param.width > 0 ? m_param.width : m_size.cx, m_param.height > 0 ? m_param.height : m_size.cy};
    ResizeClient(size);
    if (!m_param.rich) {
        ShowText(false);
        if (GrowToFit())
            return;
    }
    ShowText(true);
    size.cy = std::max<int>(size.cy, kLeastRichHeight);
    ResizeClient(size);
}

void CMsgBox::ShowText(bool rich) {
    auto* label = Find<ui::CLabelUI>("Msg");
    auto* field = Find("rich_msg");
    label->SetVisible(!rich);
    field->SetVisible(rich);
    if (m_param.textLeft)
        label->SetAlign(ui::Align::Start);
    (rich ? field : label)->SetText(m_param.text);
}

} // namespace widgets
