#include "usercenter/apps/AppPager.h"

uint64_t AppPager::Start() {
    Reset();
    return m_request.Start();
}

void AppPager::Reset() {
    m_page = 1;
    m_more = false;
    m_shown = false;
    m_request.Reset();
}

std::optional<uint64_t> AppPager::Next() {
    if (!m_more || m_request.Busy() || m_page >= kMostPages)
        return std::nullopt;
    ++m_page;
    m_more = false;
    return m_request.Start();
}

bool AppPager::Accept(uint64_t ticket, int apps, int pageSize) {
    if (!m_request.Finish(ticket))
        return false;
    m_shown = true;
    m_more = apps >= pageSize;
    return true;
}
