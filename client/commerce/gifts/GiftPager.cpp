#include "commerce/gifts/GiftPager.h"

GiftPager::GiftPager(Clock now) : m_requests(std::move(now)) {}

std::optional<GiftPager::Ask> GiftPager::Next() {
    if (!HasMore())
        return std::nullopt;
    const std::optional<uint64_t> ticket = m_requests.Start();
    if (!ticket)
        return std::nullopt;
    return Ask{m_next, *ticket};
}

bool GiftPager::Take(uint64_t ticket, bool ok, int lastPage) {
    if (!m_requests.Finish(ticket))
        return false;
    if (ok) {
        ++m_next;
        m_last = lastPage;
    }
    return true;
}

bool GiftPager::OnWheelAtEnd() {
    return HasMore() && m_requests.Wheeled();
}

void GiftPager::Reload() {
    m_next = m_last = 1;
    m_requests.Reset();
}
