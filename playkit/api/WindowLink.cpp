#include "playkit/WindowLink.h"

#include "window/PlayWnd.h"

namespace playkit {

void WindowLink::Attach(PlayWnd& window) {
    m_target.Exchange({&window, &window.Session(), window.State().pad.padCode});
}

std::optional<std::string> WindowLink::PadCode() const {
    const auto target = m_target.Lock();
    return target->window ? std::optional(target->padCode) : std::nullopt;
}

std::shared_ptr<YunPlayer> WindowLink::Online() const {
    const auto target = m_target.Lock();
    return target->session ? target->session->Online() : nullptr;
}

void WindowLink::Post(std::function<void(PlayWnd&)> work) {
    if (!Window())
        return;
    CMessageWindow::instance().PostTask(base::LifetimeToken::Forever(),
                                        [link = shared_from_this(), work = std::move(work)] {
                                            if (PlayWnd* const window = link->Window())
                                                work(*window);
                                        });
}

void WindowLink::PostToDevice(std::function<void(YunPlayer&)> send) {
    Post([send = std::move(send)](PlayWnd& window) {
        if (const auto player = window.Session().Online())
            send(*player);
    });
}

} // namespace playkit
