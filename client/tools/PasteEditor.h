// The paste board's editor: a numbered line for each entry and an input line below, with the count of lines and the
// two send buttons, which it enables while there is something to send. The lines exist only while the board shows.
// UI thread.
#pragma once

#include "tools/PasteLines.h"
#include "uikit/UiKit.h"

class PasteEditor {
public:
    explicit PasteEditor(ui::WindowImplBase& board);

    // One empty input line.
    void Open();
    void Close();
    void FocusInput();

    const paste::PasteLines& Lines() const { return m_lines; }

private:
    void OnTextChanged(ui::CControlUI* line);
    void OnKillFocus(ui::CControlUI* line);
    // Brings the controls in line with the model.
    void Show(bool focusInput);
    ui::CRichEditUI* AddLine();
    void UpdateLineCount();

    ui::WindowImplBase& m_board;
    ui::CContainerUI* const m_list;
    ui::CControlUI* const m_count;
    ui::CControlUI* const m_direct;
    ui::CControlUI* const m_ordered;
    paste::PasteLines m_lines;
    // Off while the editor itself changes the lines, so that it does not hear itself.
    bool m_editing = true;
};
