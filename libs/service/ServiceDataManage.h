// The dispatcher: runs requests on its pools and hands each result to whoever waits for it.
// Requests may come from any thread; Init and StopAll belong to the UI thread.
#pragma once

#include "base/Guarded.h"
#include "base/ThreadPool.h"
#include "service/OperationData.h"

#include <array>
#include <stop_token>

// The general and the second pool are one thread each, so that their requests keep their order. A request holds its
// pool until it is answered or times out, so whatever nobody waits for goes to the background, where nothing relies
// on order and a few threads let one silent request hold up nothing else.
enum class ServicePool {
    General,
    // For what the user is waiting for while the general pool may be busy with lists.
    Second,
    // For downloads, the start's extras and other work that nobody waits for.
    Background,
};

class CServiceDataManage : public vokt::singleton<CServiceDataManage> {
public:
    ~CServiceDataManage();

    // May be called again at any time.
    void Init();
    // Aborts every transfer and frees the records that are still pending, undelivered. Later requests run as usual.
    void StopAll();
    // Fetches the current environment's fail-over rule and a fresh key. Blocks, for a start's time limit at most.
    // False when the service did not answer, which the start then does not wait for again.
    bool FetchDomainRule();

    void AsyncReq(OPERATION_DATA record, ServicePool pool = ServicePool::General);
    // On the calling thread. The result stays with the caller: no window hears of it.
    void SyncReq(OPERATION_DATA& record, const std::stop_token& stop = {});

private:
    CThreadPool& Started(ServicePool pool);

    // Shared by all requests since the last StopAll.
    base::Guarded<std::stop_source> m_stop;
    std::array<CThreadPool, 3> m_pools{CThreadPool("service"), CThreadPool("service_second"),
                                       CThreadPool("service_back")};
};
