// The player's side of a stream: what it asks of the device, and the way there while it is online. No locking.
#pragma once

#include "stream/PasteAnswers.h"
#include "stream/QualityControl.h"
#include "stream/net/Link.h"

#include <optional>

namespace stream {

class Uplink {
public:
    // The device has accepted the login on `link`, and is told the settings. The link must stay until `Detach`.
    void Attach(net::Link& link);
    void Detach() { m_link = nullptr; }
    bool IsOnline() const { return m_link != nullptr; }

    // These return a result of stream/KXDataSource.h.
    int Send(const wire::PlayerMessage& message);
    // Sends the text, which then awaits the device's answer.
    int Paste(std::string text);
    // The paste that the device's answer, received now, is for.
    PasteTime PasteAnswered() { return m_pastes.Answered(PasteClock::now()); }
    int SetKeyboardParams(wire::KeyboardParams params);
    int SetScreenCast(int value);

    const QualityControl& Quality() const { return m_quality; }

    // Returns what `change` returns, and tells the device when the video has to change.
    template <class Change>
    bool ChangeQuality(Change change) {
        const bool accepted = change(m_quality);
        RequestVideo();
        return accepted;
    }

private:
    void RequestVideo();
    // A setting made while offline is no failure: it goes out with the next connection.
    int SendSetting(const wire::PlayerMessage& message);

    net::Link* m_link = nullptr;
    QualityControl m_quality;
    std::optional<wire::VideoRequest> m_requested;
    std::optional<wire::KeyboardParams> m_keyboard;
    bool m_paused = false;
    PasteAnswers m_pastes;
};

} // namespace stream
