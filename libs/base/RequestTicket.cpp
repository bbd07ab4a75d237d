#include "base/RequestTicket.h"

namespace base {

uint64_t RequestTicket::Start() {
    m_busy = true;
    return ++m_ticket;
}

bool RequestTicket::Finish(uint64_t ticket) {
    if (!m_busy || ticket != m_ticket)
        return false;
    m_busy = false;
    return true;
}

} // namespace base
