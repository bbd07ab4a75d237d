#include "service/DomainFailOver.h"

#include "base/OutsideInput.h"

#include <algorithm>

DomainFailOver::DomainFailOver(std::string configured, const std::vector<std::string>& spares, int threshold)
    : m_addresses{std::move(configured)}, m_threshold(threshold) {
    for (std::string spare : spares) {
        while (spare.ends_with('/'))
            spare.pop_back();
        if (spare.starts_with("https://") && base::IsWebUrl(spare) && std::ranges::count(m_addresses, spare) == 0)
            m_addresses.push_back(std::move(spare));
    }
}

void DomainFailOver::OnRequestDone(const std::string& address, bool answered) {
    if (address != Current() || m_threshold < 1)
        return;
    m_failures = answered ? 0 : m_failures + 1;
    if (m_failures >= m_threshold) {
        m_current = (m_current + 1) % m_addresses.size();
        m_failures = 0;
    }
}
