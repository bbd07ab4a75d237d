// The row of a page of activation codes in which the user types the picture code that the service asked for.
// Hidden until then. UI thread.
#pragma once

#include "controls/PictureCodeField.h"

class PictureCodeRow {
public:
    // Finds "vertify", "vertifycode_edit" and "vertify_img" inside the page.
    explicit PictureCodeRow(ui::CControlUI& page);

    // Shows the row with a new picture.
    void Ask();
    void Hide();
    bool IsShown() const { return m_row->IsVisible(); }
    // Empty while the row is hidden.
    std::string Code() const;

private:
    ui::CControlUI* const m_row;
    ui::CControlUI* const m_edit;
    PictureCodeField m_picture;
};
