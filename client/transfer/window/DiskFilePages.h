// The paging of a cloud-disk file list: which page comes next, whether one is on its way, and which reply still
// counts. A refresh makes every reply asked for before it stale. Plain model; UI thread.
#pragma once

#include "base/RequestTicket.h"

#include <cstdint>

class DiskFilePages {
public:
    // The page to ask for next; 0 while one is on its way or when all have come.
    int NextPage() const { return m_request.Busy() || m_nextPage > m_totalPages ? 0 : m_nextPage; }
    // The ticket that the reply must bring back.
    uint64_t Asked() { return m_request.Start(); }
    // False for a reply that a refresh has made stale; the caller then ignores it.
    bool Answered(uint64_t ticket, int page, int totalPages, bool ok);
    void Refresh();

    bool IsBusy() const { return m_request.Busy(); }

private:
    int m_nextPage = 1;
    int m_totalPages = 1;
    base::RequestTicket m_request;
};
