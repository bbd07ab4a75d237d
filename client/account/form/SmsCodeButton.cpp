#include "account/form/SmsCodeButton.h"

#include "service/api/Login.h"
#include "telemetry/Report.h"

void SmsCodeButton::Send(const std::string& phone, const std::string& pictureCode,
                         std::function<void(const Reply<>&)> onReply) {
    m_button->SetEnabled(false);
    api::RequestSmsVerifyCode(m_scene, phone, pictureCode)
        .Send(m_request, [this, onReply = std::move(onReply)](const Reply<>& reply) {
            if (reply.Ok())
                m_countdown.Start();
            else
                Reset();
            onReply(reply);
        });
    util::Report::instance().ReportStatInfo("sms_code", m_scene);
}

void SmsCodeButton::Reset() {
    m_request.Renew();
    m_countdown.Reset();
}
