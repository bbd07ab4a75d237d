#include "usercenter/apps/AppPager.h"

int AppPager::Start() {
    m_page = 1;
    m_more = false;
    m_shown = false;
    m_asked = ++m_lastTicket;
    return *m_asked;
}

void AppPager::Reset() {
    m_page = 1;
    m_more = false;
    m_shown = false;
    m_asked.reset();
}

std::optional<int> AppPager::Next() {
    if (!m_more || m_asked || m_page >= kMostPages)
        return std::nullopt;
    ++m_page;
    m_more = false;
    m_asked = ++m_lastTicket;
    return m_asked;
}

bool AppPager::Accept(int ticket, int apps, int pageSize) {
    if (m_asked != ticket)
        return false;
    m_asked.reset();
    m_shown = true;
    m_more = apps >= pageSize;
    return true;
}
