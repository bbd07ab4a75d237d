#include "service/ServiceDataManage.h"

#include "base/MessagePayload.h"
#include "service/HttpRequest.h"
#include "service/Interface.h"
#include "service/ServiceHost.h"
#include "service/ServiceWire.h"
#include "service/api/Startup.h"
#include "telemetry/Report.h"

#include <algorithm>

namespace {

// The environments that have spare domains.
constexpr std::array kFailOverEnvironments{0, 3, 9};
constexpr int kBackgroundThreads = 3;
// No window shows while the start waits for the key, so it waits no longer than for its other requests.
constexpr std::chrono::seconds kStartKeyTimeout{10};

void Perform(OPERATION_DATA& record, const std::stop_token& stop) {
    if (record.jsonBody.isNull())
        HttpRequest(stop).Req(record);
    else
        HttpJsonRequest(stop).Req(record);
}

void Post(HWND window, OPERATION_DATA record) {
    // What the callback holds belongs to its owner, and must not live on in another window's copy.
    record.callback = nullptr;
    base::PostOwned(window, WM_PC_SERVICE_RESULT, std::make_unique<OPERATION_DATA>(std::move(record)));
}

std::set<HWND> Receivers(const OPERATION_DATA& record) {
    // A revoked session reaches the main window through ServiceHost::onSessionRevoked.
    if (!record.IsForPage() || record.code == result_code::kSessionRevoked)
        return {record.owner};
    // The end of an earlier session must not end the present one.
    if (record.IsStale())
        return {};

    const ServiceHost host = GetServiceHost();
    const HWND page = host.currentPage ? host.currentPage() : nullptr;
    if (!page || !record.owner)
        return {page, record.owner};
    if (record.code != result_code::kSessionExpired && record.code != result_code::kMaintenance)
        return {record.owner};
    return {page, record.ownerWantsPageCodes ? record.owner : nullptr};
}

void Deliver(OPERATION_DATA record) {
    // The callback goes first, so that its waiting animation is gone when the page opens a box.
    if (record.callback)
        CMessageWindow::instance().PostTask(record.callbackOwner, [record]() mutable { record.callback(record); });
    for (HWND window : Receivers(record)) {
        if (window)
            Post(window, record);
    }
}

} // namespace

CServiceDataManage::~CServiceDataManage() {
    StopAll();
}

void CServiceDataManage::Init() {
    // The key pair takes a moment to make, which can pass while the fail-over rule is fetched.
    Started(ServicePool::Background).add_task([] { ServiceWire::instance().PrepareKeyPair(); });
    util::Report::instance().ResendCache();
}

void CServiceDataManage::StopAll() {
    m_stop.Snapshot().request_stop();
    for (CThreadPool& pool : m_pools)
        pool.stop();
    m_stop.Exchange({});
}

bool CServiceDataManage::FetchDomainRule() {
    util::Interface::SetDomainRule({});
    ServiceWire::instance().ForgetServerKey();

    // Start-up does not wait for a silent service twice: the first request that needs the key fetches it.
    if (std::ranges::count(kFailOverEnvironments, util::Interface::GetEnvironment()) > 0) {
        if (result_code::IsUnanswered(api::RequestDomainRule().Run().code))
            return false;
    }
    return !result_code::IsUnanswered(
        ServiceWire::instance().RefreshKey({}, m_stop.Snapshot().get_token(), kStartKeyTimeout).code);
}

void CServiceDataManage::AsyncReq(OPERATION_DATA record, ServicePool pool) {
    Started(pool).add_task([record = std::move(record), stop = m_stop.Snapshot().get_token()]() mutable {
        Perform(record, stop);
        if (!stop.stop_requested())
            Deliver(std::move(record));
    });
}

void CServiceDataManage::SyncReq(OPERATION_DATA& record, const std::stop_token& stop) {
    std::stop_source either;
    const auto abort = [&either] { either.request_stop(); };
    const std::stop_callback byCaller(stop, abort);
    const std::stop_callback byStopAll(m_stop.Snapshot().get_token(), abort);
    Perform(record, either.get_token());
}

CThreadPool& CServiceDataManage::Started(ServicePool pool) {
    CThreadPool& chosen = m_pools[static_cast<size_t>(pool)];
    chosen.init(pool == ServicePool::Background ? kBackgroundThreads : 1);
    return chosen;
}
