#include "stream/KXPlayer.h"

#include "stream/Session.h"
#include "stream/wire/Codes.h"

namespace {

std::atomic<unsigned> lastPlayerId = 0;

} // namespace

KXPlayer::KXPlayer() : m_id(++lastPlayerId) {}

KXPlayer::~KXPlayer() {
    setDataSource(nullptr);
}

void KXPlayer::setDataSource(std::shared_ptr<KXDataSource> dataSource) {
    VideoDisplay* const display = m_display;
    stop();
    changeDisplay(nullptr);
    m_dataSource = std::move(dataSource);
    changeDisplay(display);
}

void KXPlayer::setDisplay(VideoDisplay* display) {
    changeDisplay(display);
}

void KXPlayer::changeDisplay(VideoDisplay* display) {
    m_display = display;
    if (m_dataSource)
        m_dataSource->session().shared.display.Exchange({display});
}

int KXPlayer::start(const std::stop_token& cancel, const std::function<void()>& opened) {
    return m_dataSource ? m_dataSource->session().Start(cancel, opened) : wire::code::kNotConfigured;
}

void KXPlayer::stop() {
    if (m_dataSource)
        m_dataSource->stop();
}
