// Chooses among the addresses of one base: after enough failures in a row, the next one takes over. Not locked.
#pragma once

#include <map>
#include <string>
#include <vector>

struct DomainRule {
    int threshold = 0;
    // Spare addresses by the base's name in the settings file.
    std::map<std::string, std::vector<std::string>> domains;

    void Fields(auto& field) {
        field("threshold", threshold);
        field("domains", domains);
    }
};

class DomainFailOver {
public:
    // Spares that are not https are left out. A threshold below 1 never fails over.
    DomainFailOver(std::string configured, const std::vector<std::string>& spares, int threshold);

    const std::string& Current() const { return m_addresses[m_current]; }
    const std::vector<std::string>& Addresses() const { return m_addresses; }

    // Only the current address counts, so that requests failing side by side move on once.
    void OnRequestDone(const std::string& address, bool answered);

private:
    std::vector<std::string> m_addresses;
    int m_threshold;
    size_t m_current = 0;
    int m_failures = 0;
};
