// Asks the service every 5 seconds, on the thread "wallet_query_status", whether a top-up has been paid. It holds
// copies only: the order id, the owner's lifetime and the callback, which runs on the UI thread while the owner
// lives. Start and Stop belong to the UI thread; the owner's destructor joins it.
#pragma once

#include "base/BaseThread.h"
#include "base/MessageWindow.h"
#include "service/api/Wallet.h"

#include <chrono>
#include <functional>

class OrderPoller final : public BaseThread {
public:
    static constexpr std::chrono::seconds kInterval{5};

    using OnStatus = std::function<void(const Reply<OrderPayStatus>& reply)>;

    OrderPoller() : BaseThread("wallet_query_status") {}
    ~OrderPoller() override { Join(); }

    // Replaces a run for another order; the first question goes out at once.
    void Poll(std::string orderId, base::TaskOwner owner, OnStatus onStatus);

private:
    void DoRun(std::stop_token stop) override;

    struct Job {
        std::string orderId;
        base::TaskOwner owner{base::LifetimeToken::Forever()};
        OnStatus onStatus;
    };
    // Written only while no run is under way.
    Job m_job;
};
