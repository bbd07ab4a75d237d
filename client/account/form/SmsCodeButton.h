// The button that asks for an SMS code, and then counts down the minute until it may ask again. UI thread.
#pragma once

#include "account/form/CodeCountdown.h"
#include "service/Request.h"

inline constexpr char kSmsSentText[] = "短信发送成功";

class SmsCodeButton {
public:
    // `scene` tells the service what the code is for.
    SmsCodeButton(ui::CControlUI* button, std::string scene) : m_button(button), m_scene(std::move(scene)) {}

    // `onReply` runs once the button shows the result.
    void Send(const std::string& phone, const std::string& pictureCode, std::function<void(const Reply<>&)> onReply);
    // Ready again, as at first. A reply that is still to come is dropped.
    void Reset();
    void OnCountdownEnd(std::function<void()> handler) { m_countdown.OnEnd(std::move(handler)); }

private:
    ui::CControlUI* const m_button;
    const std::string m_scene;
    CodeCountdown m_countdown{m_button};
    base::Lifetime m_request;
};
