#include "service/api/Kefu.h"

#include "service/DataManager.h"
#include "service/Endpoints.h"

namespace util::kefu {

Request<AuthCode> RequestAuthCode() {
    return Request<AuthCode>(endpoint::kKefuAuthCode).Store([](const AuthCode& reply) {
        CDataManager::instance().Data()->kefuAuthCode = reply.authCode;
    });
}

Request<Ticket> RequestApply() {
    const std::string ticket = CDataManager::instance().Data()->kefuTicket;
    return Request<Ticket>(endpoint::kKefuApply).Param("ticket", ticket).Store([](const Ticket& reply) {
        CDataManager::instance().Data()->kefuTicket = reply.ticket;
    });
}

void ClearTicket() {
    CDataManager::instance().Data()->kefuTicket.clear();
}

Request<Note> RequestNote() {
    return Request<Note>(endpoint::kKefuNote);
}

Request<CustomerVer> RequestCustomerVer() {
    return Request<CustomerVer>(endpoint::kKefuCustomerVer);
}

Request<Limit> RequestLimitNow() {
    return Request<Limit>(endpoint::kKefuLimitNow);
}

} // namespace util::kefu
