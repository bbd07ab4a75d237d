#include "commerce/codes/PictureCodeRow.h"

#include "service/api/Shop.h"

PictureCodeRow::PictureCodeRow(ui::CControlUI& page)
    : m_row(page.Find("verify")),
      m_edit(page.Find("verify_edit")),
      m_picture(page.Find("verify_img"), [] { return api::RequestActivationPictureCode(); }) {
    m_row->SetVisible(false);
}

void PictureCodeRow::Ask() {
    m_edit->SetText({});
    m_row->SetVisible(true);
    m_picture.Refresh();
}

void PictureCodeRow::Hide() {
    m_edit->SetText({});
    m_row->SetVisible(false);
}

std::string PictureCodeRow::Code() const {
    return IsShown() ? m_edit->GetText() : std::string();
}
