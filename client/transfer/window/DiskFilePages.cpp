#include "transfer/window/DiskFilePages.h"

#include <algorithm>

bool DiskFilePages::Answered(uint64_t ticket, int page, int totalPages, bool ok) {
    if (ticket != m_generation)
        return false;
    m_busy = false;
    if (ok) {
        m_nextPage = page + 1;
        m_totalPages = std::max(totalPages, 1);
    }
    return true;
}

void DiskFilePages::Refresh() {
    const uint64_t generation = m_generation + 1;
    *this = DiskFilePages();
    m_generation = generation;
}
