// Shows a picture code on a button, and fetches another when the button is clicked. UI thread.
#pragma once

#include "service/Request.h"
#include "uikit/controls/Control.h"

class PictureCodeField {
public:
    using MakeRequest = std::function<Request<Picture>()>;
    // Not called for the codes that the page announces.
    using OnFailure = std::function<void(const ServiceResult&)>;

    PictureCodeField(ui::CControlUI* button, MakeRequest makeRequest, OnFailure onFailure = {});
    ~PictureCodeField();

    void Refresh();

private:
    void OnReply(const Reply<Picture>& reply);

    ui::CControlUI* const m_button;
    const MakeRequest m_makeRequest;
    const OnFailure m_onFailure;
    const std::string m_imageName;
    base::Lifetime m_request;
};
