#include "session/Dialer.h"

#include "base/MessageWindow.h"
#include "base/Threads.h"

namespace playkit {

void Dialer::Dial(ConnectPlan plan, Done done) {
    Cancel();
    const auto opened = m_opened = std::make_shared<Opened>();
    const base::LifetimeToken attempt = m_attempt.Token();
    m_thread = base::StartThread("dial", [plan = std::move(plan), opened, attempt, done](std::stop_token stop) {
        // Queued before the player's first event, so that the window holds the player when that event comes.
        const auto hand = [&](const std::shared_ptr<YunPlayer>& player) {
            opened->Exchange(player);
            CMessageWindow::instance().PostTask(attempt, [opened, done] {
                if (auto connected = opened->Exchange(nullptr))
                    done(std::move(connected));
            });
        };
        if (!plan.Run(stop, hand) && !stop.stop_requested())
            CMessageWindow::instance().PostTask(attempt, [done] { done(nullptr); });
    });
}

void Dialer::Cancel() {
    m_attempt.Renew();
    // As short as a stop: every wait of the walk ends with it.
    m_thread = {};
    if (const auto opened = std::exchange(m_opened, nullptr)) {
        if (const auto player = opened->Exchange(nullptr))
            player->stop();
    }
}

} // namespace playkit
