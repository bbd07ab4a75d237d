// CommonDataHelper::OpenKeFu: the service's admission to customer service, then its page in the user's browser.
#include "base/Log.h"
#include "base/Process.h"
#include "service/CommonDataHelper.h"
#include "service/api/Kefu.h"

namespace CommonDataHelper {
namespace {

namespace kefu = util::kefu;

void Refuse(const ServiceResult& reply) {
    TS_LOG_ERROR("customer service refused the user: %d", reply.code);
}

void OpenPage() {
    kefu::RequestAuthCode().Send(base::LifetimeToken::Forever(), [](const Reply<kefu::AuthCode>& reply) {
        if (!reply.Ok())
            return Refuse(reply);
        base::OpenLink(GetKefuUrl());
    });
}

void Apply(bool renewed) {
    kefu::RequestApply().Send(base::LifetimeToken::Forever(), [renewed](const Reply<kefu::Ticket>& reply) {
        if (reply.code == kefu::kStaleTicket && !renewed) {
            kefu::ClearTicket();
            return Apply(true);
        }
        if (!reply.Ok())
            return Refuse(reply);
        OpenPage();
    });
}

} // namespace

void OpenKeFu() {
    kefu::RequestCustomerVer().Send(base::LifetimeToken::Forever(), [](const Reply<kefu::CustomerVer>& reply) {
        if (!reply.Ok())
            return Refuse(reply);
        if (reply->customerVer == 1)
            return Apply(false);
        OpenPage();
    });
}

} // namespace CommonDataHelper
