#include "devices/views/RenameEditor.h"

#include "base/Text.h"
#include "devices/model/PadLooks.h"

RenameEditor::RenameEditor(ui::CControlUI& item, ui::CControlUI& nameLabel, Commit commit)
    : m_nameLabel(nameLabel),
      m_nameLayout(item.Find("name_layout")),
      m_renameLayout(item.Find("rename_layout")),
      m_stateIcons(item.TryFind("state_icon_layout")),
      m_button(item.Find("btn_rename")),
      m_edit(item.Find<ui::CEditUI>("edit_rename")),
      m_commit(std::move(commit)) {
    m_button->OnClick([this] { Begin(m_nameLabel.GetText(), false); });
    m_edit->On(ui::NotifyType::TextChanged, [this] { m_edit->SetText(CleanTypedName(m_edit->GetText())); });
    m_edit->On(ui::NotifyType::Return, [this] { CommitRename(); });
    // A refused name is offered again, and clicking away from it must not send it once more.
    m_edit->On(ui::NotifyType::KillFocus, [this] { m_edit->GetText() == m_offered ? End() : CommitRename(); });
    m_edit->OnEvent([this](const ui::TEventUI& event) {
        const bool escape = event.type == ui::EventType::KeyDown && event.key == VK_ESCAPE;
        if (escape)
            End();
        return escape;
    });
}

void RenameEditor::Begin(const std::string& text, bool byMenu) {
    m_offered = text;
    m_byMenu = byMenu;
    ShowEdit(true);
    m_edit->SetText(text);
    m_edit->SetSelAll();
    m_edit->SetFocus();
}

void RenameEditor::End() {
    ShowEdit(false);
}

void RenameEditor::ShowEdit(bool show) {
    // First, since an edit that is hidden loses the focus, which would commit.
    m_editing = show;
    m_renameLayout->SetVisible(show);
    m_nameLayout->SetVisible(!show);
    if (m_stateIcons)
        m_stateIcons->SetVisible(!show);
}

void RenameEditor::CommitRename() {
    if (!m_editing)
        return;
    End();
    const std::string name = m_edit->GetText();
    if (!TrimSpace(name).empty() && name != m_nameLabel.GetText())
        m_commit(name, m_byMenu);
}
