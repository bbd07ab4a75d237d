#include "commerce/wallet/OrderPoller.h"

#include "base/Threads.h"
#include "shell/PageManage.h"
#include "shell/WindowMessages.h"

void OrderPoller::Poll(std::string orderId, base::TaskOwner owner, OnStatus onStatus) {
    Join();
    m_job = Job{std::move(orderId), std::move(owner), std::move(onStatus)};
    Start();
}

void OrderPoller::DoRun(std::stop_token stop) {
    const Job job = m_job;
    do {
        PostMessageW(GetMainHwnd(), WM_PC_SHOW_WAITING, 1, 0);
        Reply<OrderPayStatus> reply = api::RequestOrderQuery(job.orderId).Run(stop);
        if (stop.stop_requested())
            return;
        CMessageWindow::instance().PostTask(job.owner, [onStatus = job.onStatus, reply = std::move(reply)] {
            PostMessageW(GetMainHwnd(), WM_PC_SHOW_WAITING, 2, 0);
            onStatus(reply);
        });
    } while (base::SleepFor(stop, kInterval));
}
