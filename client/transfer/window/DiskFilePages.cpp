/*
 * Moves the paging on only for a reply whose ticket still counts; a failed one leaves the same
 * page next.
 */
#include "transfer/window/DiskFilePages.h"

#include <algorithm>

bool DiskFilePages::Answered(uint64_t ticket, int page, int totalPages, bool ok) {
    if (!m_request.Finish(ticket))
        return false;
    if (ok) {
        m_nextPage = page + 1;
        m_totalPages = std::max(totalPages, 1);
    }
    return true;
}

void DiskFilePages::Refresh() {
    m_nextPage = m_totalPages = 1;
    m_request.Reset();
}
