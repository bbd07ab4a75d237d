#include "commerce/codes/PictureCodeRow.h"

#include "service/api/Shop.h"

PictureCodeRow::PictureCodeRow(ui::CControlUI& page)
    : m_row(page.Find("vertify")),
      m_edit(page.Find("vertifycode_edit")),
      m_picture(page.Find("vertify_img"), [] { return api::RequestActivationPictureCode(); }) {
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
