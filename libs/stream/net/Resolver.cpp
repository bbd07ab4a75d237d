/*
 * Takes the host for a numeric address first, and otherwise searches for the name in the Windows
 * thread pool while the caller waits for the result, the limit or a stop. Caller and callback each
 * hold a share of the `Search`, so the last to finish frees it.
 */
#include "stream/net/Resolver.h"

#include "base/Encoding.h"

#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>

namespace net {
namespace {

using Addresses = std::vector<SOCKADDR_INET>;

Addresses LookUp(const std::string& host, std::uint16_t port, int flags) {
    ADDRINFOW hints{};
    hints.ai_flags = flags;
    // Without a socket type, the same address could be listed once for each type.
    hints.ai_socktype = SOCK_STREAM;
    ADDRINFOW* found = nullptr;
    if (GetAddrInfoW(U2W(host).c_str(), std::to_wstring(port).c_str(), &hints, &found) != 0)
        return {};
    Addresses addresses;
    for (const ADDRINFOW* entry = found; entry; entry = entry->ai_next) {
        if (entry->ai_addrlen <= sizeof(SOCKADDR_INET))
            std::memcpy(&addresses.emplace_back(), entry->ai_addr, entry->ai_addrlen);
    }
    FreeAddrInfoW(found);
    return addresses;
}

// A search cannot be broken off, so it runs in the system's pool and may outlive the caller who gave up on it.
struct Search {
    std::string host;
    std::uint16_t port = 0;
    std::mutex mutex;
    std::condition_variable_any done;
    std::optional<Addresses> result;
};

void CALLBACK RunSearch(PTP_CALLBACK_INSTANCE, void* context) {
    // Takes over the share from `Resolve`. Declared before the lock, it is destroyed after it, so
    // the mutex still exists when it is unlocked.
    const std::unique_ptr<std::shared_ptr<Search>> share(static_cast<std::shared_ptr<Search>*>(context));
    Search& search = **share;
    // Runs without the lock, so that a caller who gives up can leave at once.
    Addresses addresses = LookUp(search.host, search.port, 0);
    const std::scoped_lock lock(search.mutex);
    search.result = std::move(addresses);
    search.done.notify_one();
}

} // namespace

Addresses Resolve(const std::string& host, std::uint16_t port, std::chrono::milliseconds limit,
                  const std::stop_token& stop) {
    // Windows takes an empty name for this machine.
    if (host.empty() || !StartSockets())
        return {};
    if (Addresses numeric = LookUp(host, port, AI_NUMERICHOST); !numeric.empty())
        return numeric;

    const auto search = std::make_shared<Search>();
    search->host = host;
    search->port = port;
    auto share = std::make_unique<std::shared_ptr<Search>>(search);
    if (!TrySubmitThreadpoolCallback(RunSearch, share.get(), nullptr))
        return {};
    // From here the callback owns the share; letting go before the submission succeeded would leak
    // it on failure.
    std::ignore = share.release();

    std::unique_lock lock(search->mutex);
    search->done.wait_for(lock, stop, limit, [&] { return search->result.has_value(); });
    return search->result.value_or(Addresses{});
}

} // namespace net
