/*
 * Requests a picture, decodes the reply and shows it as the button's background under an image
 * name made from this object's address. Refresh runs for a click or a direct call, and OnReply
 * ends each round by enabling the button again.
 */
#include "controls/PictureCodeField.h"

#include "base/Text.h"
#include "uikit/UiKit.h"

PictureCodeField::PictureCodeField(ui::CControlUI* button, MakeRequest makeRequest, OnFailure onFailure)
    : m_button(button),
      m_makeRequest(std::move(makeRequest)),
      m_onFailure(std::move(onFailure)),
      m_imageName(base::Format("picture-code-%p", static_cast<void*>(this))) {
    m_button->OnClick([this] { Refresh(); });
}

PictureCodeField::~PictureCodeField() {
    // The kit holds the image by name, so it must be removed here.
    ui::CPaintManagerUI::RemoveImage(m_imageName);
}

void PictureCodeField::Refresh() {
    // The service accepts only its latest picture.
    m_request.Renew();
    m_button->SetEnabled(false);
    m_makeRequest().Send(m_request, [this](const Reply<Picture>& reply) { OnReply(reply); });
}

void PictureCodeField::OnReply(const Reply<Picture>& reply) {
    // Decoding alone decides what is shown: a successful reply with unreadable bytes also asks for
    // a retry, but does not call m_onFailure.
    std::optional<ui::Bitmap> picture = ui::Bitmap::Decode(reply->bytes);
    m_button->SetEnabled(true);
    m_button->SetText(picture ? "" : "点击重试");
    // The name is the same for each picture, so the button lets go of it before the image behind
    // it is replaced.
    m_button->SetBkImage({});
    if (picture) {
        ui::CPaintManagerUI::AddImage(m_imageName, std::move(*picture));
        m_button->SetBkImage(m_imageName);
    } else if (m_onFailure && !reply.Ok() && !reply.IsForPage()) {
        m_onFailure(reply);
    }
}
