#include "account/KefuCheck.h"

#include "service/DataManager.h"
#include "service/api/Kefu.h"
#include "shell/MsgBoxes.h"
#include "shell/SmallBoxes.h"

namespace {

namespace kefu = util::kefu;

// The steps of one check. Each pending request keeps it alive.
class KefuCheck : public std::enable_shared_from_this<KefuCheck> {
public:
    KefuCheck(HWND window, std::function<void(bool)> done) : m_window(window), m_done(std::move(done)) {}

    void Run() {
        if (CDataManager::instance().GetUserInfo().IsLoggedIn())
            Ask(kefu::RequestAuthCode(), &KefuCheck::OnAuthCode);
        else
            Ask(kefu::RequestNote(), &KefuCheck::OnNote);
    }

private:
    template <class T>
    void Ask(const Request<T>& request, void (KefuCheck::*next)(const Reply<T>&)) {
        request.Send(m_window, [self = shared_from_this(), next](const Reply<T>& reply) {
            // The account that asked has gone, or one has logged in since: the next one never asked.
            if (reply.IsForPage() || !self->m_session.StillCurrent())
                self->Finish(false);
            else
                std::invoke(next, self, reply);
        });
    }

    void OnAuthCode(const Reply<kefu::AuthCode>& reply) {
        if (reply.Ok())
            return Ask(kefu::RequestNote(), &KefuCheck::OnNote);
        ShowMsgBox(m_window, reply.message);
        Finish(false);
    }

    void OnNote(const Reply<kefu::Note>& reply) {
        if (reply->title.empty()) {
            ShowMsgBox(m_window, reply->content);
        } else {
            CKeFuMessageBoxUI box(m_window);
            box.SetContent(reply->content, reply->title);
            if (box.DoModal() != CKeFuMessageBoxUI::kAccepted)
                return Finish(false);
        }
        Ask(kefu::RequestCustomerVer(), &KefuCheck::OnCustomerVer);
    }

    void OnCustomerVer(const Reply<kefu::CustomerVer>& reply) {
        if (reply->customerVer == 1)
            Ask(kefu::RequestApply(), &KefuCheck::OnTicket);
        else
            Ask(kefu::RequestLimitNow(), &KefuCheck::OnLimit);
    }

    void OnTicket(const Reply<kefu::Ticket>& reply) {
        if (reply.Ok() && reply->count == 0)
            return Finish(true);
        if (reply.code == kefu::kStaleTicket && !std::exchange(m_ticketRenewed, true)) {
            kefu::ClearTicket();
            return Ask(kefu::RequestApply(), &KefuCheck::OnTicket);
        }
        // A reply that only reports a queue carries the message of a success.
        const bool busy = reply.Ok() || reply.message.empty();
        ShowMsgBox(m_window, busy ? "人工坐席繁忙，请您稍后重试" : reply.message);
        Finish(!busy);
    }

    void OnLimit(const Reply<kefu::Limit>& reply) {
        if (reply->limitNow) {
            CKeFuMessageBoxUI box(m_window);
            box.SetContent(reply->leaveMessageText, "提示");
            box.SetSingleButton();
            box.DoModal();
        }
        Finish(!reply->limitNow);
    }

    void Finish(bool online) const {
        if (IsWindow(m_window))
            m_done(online);
    }

    const HWND m_window;
    const std::function<void(bool)> m_done;
    const SessionMark m_session;
    bool m_ticketRenewed = false;
};

} // namespace

void CheckKefuOnline(HWND window, std::function<void(bool online)> done) {
    std::make_shared<KefuCheck>(window, std::move(done))->Run();
}
