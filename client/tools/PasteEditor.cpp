#include "tools/PasteEditor.h"

#include "base/ScopeExit.h"
#include "shell/Tips.h"
#include "telemetry/Report.h"

namespace {

constexpr ui::Color kLineBorder = 0xFFD7D7DE;
constexpr int kInputLeastHeight = 80;

} // namespace

PasteEditor::PasteEditor(ui::WindowImplBase& board)
    : m_board(board),
      m_list(board.Find<ui::CContainerUI>("vlay_list")),
      m_count(board.Find("lab_char_amount")),
      m_direct(board.Find("btn_direct_copy")),
      m_ordered(board.Find("btn_order_copy")) {}

void PasteEditor::Open() {
    m_lines.Reset();
    Show(false);
    if (auto* input = static_cast<ui::CEditUI*>(m_list->GetItemAt(0)))
        input->SetTipValue("请输入需要粘贴的内容");
}

void PasteEditor::Close() {
    m_lines.Reset();
    m_list->RemoveAll();
    UpdateLineCount();
}

void PasteEditor::FocusInput() {
    if (const int count = m_list->GetCount(); count > 0)
        m_list->GetItemAt(count - 1)->SetFocus();
}

void PasteEditor::OnTextChanged(ui::CControlUI* line) {
    const int index = m_list->GetItemIndex(line);
    if (!m_editing || index < 0)
        return;
    m_editing = false;
    // However the change ends, the user may type again afterwards.
    const base::ScopeExit editable([this] { m_editing = true; });
    const std::vector<std::string> before = m_lines.Lines();
    const std::string text = line->GetText();
    const bool cut = m_lines.OnTextChanged(static_cast<std::size_t>(index), text);
    if (cut) {
        util::Report::instance().ReportStatInfo("pastelimittoast_single_show");
        ShowTip(m_board.GetHWND(), "单行最大输入1000字符，请另起一行");
    }
    // Typing within a line leaves the others as they are, and the caret where it is.
    const bool typedOnly = m_lines.Lines().size() == before.size() && m_lines.Lines()[index] == text;
    if (typedOnly)
        UpdateLineCount();
    else
        Show(true);
}

void PasteEditor::OnKillFocus(ui::CControlUI* line) {
    const int index = m_list->GetItemIndex(line);
    if (!m_editing || index < 0)
        return;
    if (!line->GetText().empty())
        util::Report::instance().ReportStatInfo("pasteboarddialog_write_report");
    const std::vector<std::string> before = m_lines.Lines();
    m_lines.OnLeft(static_cast<std::size_t>(index));
    if (m_lines.Lines() != before) {
        m_editing = false;
        const base::ScopeExit editable([this] { m_editing = true; });
        Show(false);
    }
}

void PasteEditor::Show(bool focusInput) {
    const std::vector<std::string>& lines = m_lines.Lines();
    while (m_list->GetCount() > static_cast<int>(lines.size()))
        m_list->RemoveAt(m_list->GetCount() - 1);
    while (m_list->GetCount() < static_cast<int>(lines.size()))
        AddLine();
    for (std::size_t index = 0; index < lines.size(); ++index) {
        auto* edit = static_cast<ui::CRichEditUI*>(m_list->GetItemAt(static_cast<int>(index)));
        if (edit->GetText() != lines[index])
            edit->SetText(lines[index]);
        // The input line fills what the numbered lines leave of the panel, and stays large enough to type in.
        const bool input = index + 1 == lines.size();
        edit->SetAttribute("height", input ? "0" : "auto");
        edit->SetMinHeight(input ? kInputLeastHeight : 0);
    }
    UpdateLineCount();
    if (focusInput)
        FocusInput();
}

ui::CRichEditUI* PasteEditor::AddLine() {
    auto* line = m_list->Emplace<ui::CRichEditUI>();
    line->SetName("edit_text");
    line->SetAttribute("style", "bare");
    line->SetAttribute("wordbreak", "true");
    line->SetAttribute("textcolor", "#FF4A4A4A");
    line->SetAttribute("font", "body");
    line->SetAttribute("textpadding", "10,10,10,10");
    line->SetAttribute("bordersize", "0,0,0,1");
    line->SetBorderColor(kLineBorder);
    line->On(ui::NotifyType::TextChanged, [this, line] { OnTextChanged(line); });
    line->On(ui::NotifyType::KillFocus, [this, line] { OnKillFocus(line); });
    return line;
}

void PasteEditor::UpdateLineCount() {
    const std::size_t count = m_lines.Count();
    m_direct->SetEnabled(count > 0);
    m_ordered->SetEnabled(count > 0);
    m_count->SetText("当前行数：" + std::to_string(count));
}
