// What each page of the agreement dialog says: its title and its text with links, from the service's entries.
// Plain values, any thread.
#pragma once

#include "service/api/Home.h"

struct AgreementPage {
    std::string title;
    // Markup for a Text control.
    std::string body;
    // The target of each link in the body, in order: web addresses only.
    std::vector<std::string> links;
};

// `index` counts from 0 and must lie within `entries`.
AgreementPage MakeAgreementPage(const UserProtocolList& entries, size_t index);

// The ids of all entries, in order, for marking them read.
std::vector<int> AgreementMessageIds(const UserProtocolList& entries);
bool NeedsConsent(const UserProtocolList& entries);
