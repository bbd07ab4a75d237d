#include "account/form/SmsCodeButton.h"

#include "base/Text.h"
#include "service/api/Login.h"
#include "telemetry/Report.h"

namespace {

constexpr int kPauseSeconds = 60;

} // namespace

void SmsCodeButton::Send(const std::string& phone, const std::string& pictureCode,
                         std::function<void(const Reply<>&)> onReply) {
    m_button->SetEnabled(false);
    api::RequestSmsVerifyCode(m_scene, phone, pictureCode)
        .Send(m_request, [this, onReply = std::move(onReply)](const Reply<>& reply) {
            if (reply.Ok())
                CountDown(kPauseSeconds);
            else
                Reset();
            onReply(reply);
        });
    util::Report::instance().ReportStatInfo("sms_code", m_scene);
}

void SmsCodeButton::Reset() {
    m_request.Renew();
    m_tick.Stop();
    Offer("获取验证码");
}

void SmsCodeButton::CountDown(int secondsLeft) {
    if (secondsLeft > 0) {
        m_button->SetText(base::Format("%ds", secondsLeft));
        m_tick.Start(std::chrono::seconds(1), [this, secondsLeft] { CountDown(secondsLeft - 1); });
        return;
    }
    Offer("重新获取");
    if (m_onCountdownEnd)
        m_onCountdownEnd();
}

void SmsCodeButton::Offer(std::string_view caption) {
    m_button->SetText(caption);
    m_button->SetEnabled(true);
}
