// The requests that decide whether the customer-service page (CommonDataHelper::GetKefuUrl) may be opened.
#pragma once

#include "service/Request.h"

namespace util::kefu {

// The stored ticket is stale: clear it and apply again.
constexpr int kStaleTicket = 1190001;

struct AuthCode {
    std::string authCode;

    void Fields(auto& field) { field("authCode", authCode); }
};

// Both are empty when there is nothing to announce.
struct Note {
    std::string title;
    std::string content;

    void Fields(auto& field) {
        field("title", title);
        field("content", content);
    }
};

struct Ticket {
    std::string ticket;
    // How many users wait in front; only with none may the page open.
    int count = 0;

    void Fields(auto& field) {
        field("ticket", ticket);
        field("count", count);
    }
};

struct CustomerVer {
    // 1: the newer system, which hands out tickets.
    int customerVer = 0;

    void Fields(auto& field) { field("customerVer", customerVer); }
};

struct Limit {
    bool limitNow = false;
    std::string leaveMessageText;

    void Fields(auto& field) {
        field("limitNow", limitNow);
        field("leaveMessageText", leaveMessageText);
    }
};

// Only for a logged-in user. The code and the ticket are stored for the page's address.
Request<AuthCode> RequestAuthCode();
Request<Ticket> RequestApply();
void ClearTicket();
Request<Note> RequestNote();
Request<CustomerVer> RequestCustomerVer();
Request<Limit> RequestLimitNow();

} // namespace util::kefu
