// The edit that takes the place of a device's name in a tile or row while it is being renamed. UI thread.
#pragma once

#include "uikit/UiKit.h"

class RenameEditor {
public:
    // `commit` gets a name that is not empty and differs from the label's.
    using Commit = std::function<void(const std::string& name, bool byMenu)>;

    RenameEditor(ui::CControlUI& item, ui::CControlUI& nameLabel, Commit commit);

    void Begin(const std::string& text, bool byMenu);
    // Drops what was typed.
    void End();
    // Shows the button that begins a rename.
    void Offer(bool offered) { m_button->SetVisible(offered); }

private:
    void ShowEdit(bool show);
    void CommitRename();

    ui::CControlUI& m_nameLabel;
    ui::CControlUI* const m_nameLayout;
    ui::CControlUI* const m_renameLayout;
    // A row's marks stand beside its name; a tile's lie inside the name layout, so a tile has none of its own.
    ui::CControlUI* const m_stateIcons;
    ui::CControlUI* const m_button;
    ui::CEditUI* const m_edit;
    const Commit m_commit;
    std::string m_offered;
    bool m_editing = false;
    bool m_byMenu = false;
};
