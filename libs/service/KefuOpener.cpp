// CommonDataHelper::OpenKeFu: the service's admission to customer service, then its page in the user's browser.
#include "base/Log.h"
#include "base/Process.h"
#include "service/CommonDataHelper.h"
#include "service/DataManager.h"
#include "service/api/Kefu.h"

namespace CommonDataHelper {
namespace {

namespace kefu = util::kefu;

void Refuse(const ServiceResult& reply) {
    TS_LOG_ERROR("customer service refused the user: %d", reply.code);
}

// Each step goes on only while the account that asked is logged in: the next one never asked for customer service.
void OpenPage(const SessionMark& asked) {
    kefu::RequestAuthCode().Send(base::LifetimeToken::Forever(), [asked](const Reply<kefu::AuthCode>& reply) {
        if (!asked.StillCurrent())
            return;
        if (!reply.Ok())
            return Refuse(reply);
        base::OpenLink(GetKefuUrl());
    });
}

void Apply(const SessionMark& asked, bool renewed) {
    kefu::RequestApply().Send(base::LifetimeToken::Forever(), [asked, renewed](const Reply<kefu::Ticket>& reply) {
        if (!asked.StillCurrent())
            return;
        if (reply.code == kefu::kStaleTicket && !renewed) {
            kefu::ClearTicket();
            return Apply(asked, true);
        }
        if (!reply.Ok())
            return Refuse(reply);
        // Users still wait in front: the page would serve nobody yet.
        if (reply->count > 0) {
            TS_LOG_INFO("customer service has %d users waiting in front", reply->count);
            return;
        }
        OpenPage(asked);
    });
}

} // namespace

void OpenKeFu() {
    kefu::RequestCustomerVer().Send(base::LifetimeToken::Forever(),
                                    [asked = SessionMark()](const Reply<kefu::CustomerVer>& reply) {
                                        if (!asked.StillCurrent())
                                            return;
                                        if (!reply.Ok())
                                            return Refuse(reply);
                                        if (reply->customerVer == 1)
                                            return Apply(asked, false);
                                        OpenPage(asked);
                                    });
}

} // namespace CommonDataHelper
