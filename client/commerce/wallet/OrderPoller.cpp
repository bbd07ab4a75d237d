#include "commerce/wallet/OrderPoller.h"

#include "base/Threads.h"

void OrderPoller::Poll(std::string orderId, base::TaskOwner owner, OnStatus onStatus) {
    Join();
    m_job = Job{std::move(orderId), std::move(owner), std::move(onStatus)};
    Start();
}

// The page shows that it waits; the main window's overlay stays out of it, since a reply whose page has gone would
// never take that overlay down again.
void OrderPoller::DoRun(std::stop_token stop) {
    const Job job = m_job;
    do {
        Reply<OrderPayStatus> reply = api::RequestOrderQuery(job.orderId).Run(stop);
        reply.value.AboutOrder(job.orderId);
        if (stop.stop_requested())
            return;
        CMessageWindow::instance().PostTask(job.owner,
                                            [onStatus = job.onStatus, reply = std::move(reply)] { onStatus(reply); });
    } while (base::SleepFor(stop, kInterval));
}
