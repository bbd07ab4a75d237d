#include "base/MessagePayload.h"

#include "base/Guarded.h"

#include <map>
#include <vector>

namespace base {
namespace {

struct Payload {
    HWND window;
    UINT message;
    const std::type_info* type;
    std::shared_ptr<void> holder;
};

struct Table {
    // Far from the small numbers that other messages carry in wParam.
    WPARAM nextTicket = 0x40000000;
    std::map<WPARAM, Payload> waiting;
};

Guarded<Table>& Payloads() {
    static Guarded<Table> table;
    return table;
}

// The objects are returned, and so destroyed outside the lock.
template <class Predicate>
std::vector<std::shared_ptr<void>> RemoveIf(Predicate matches) {
    std::vector<std::shared_ptr<void>> removed;
    std::erase_if(Payloads().Lock()->waiting, [&](const auto& entry) {
        if (!matches(entry.first, entry.second))
            return false;
        removed.push_back(entry.second.holder);
        return true;
    });
    return removed;
}

void DiscardOrphans() {
    RemoveIf([](WPARAM, const Payload& payload) { return !IsWindow(payload.window); });
}

} // namespace

bool detail::PostPayload(HWND window, UINT message, LPARAM lParam, std::shared_ptr<void> holder,
                         const std::type_info& type) {
    DiscardOrphans();
    if (!window)
        return false;

    WPARAM ticket = 0;
    {
        auto table = Payloads().Lock();
        ticket = table->nextTicket++;
        table->waiting.emplace(ticket, Payload{window, message, &type, std::move(holder)});
    }
    if (PostMessageW(window, message, ticket, lParam))
        return true;
    DiscardPayload(window, message, ticket);
    return false;
}

std::shared_ptr<void> detail::TakePayload(WPARAM ticket, const std::type_info& type) {
    const auto taken =
        RemoveIf([&](WPARAM key, const Payload& payload) { return key == ticket && *payload.type == type; });
    DiscardOrphans();
    return taken.empty() ? nullptr : taken.front();
}

void DiscardPayload(HWND window, UINT message, WPARAM ticket) {
    RemoveIf([&](WPARAM key, const Payload& payload) {
        return key == ticket && payload.window == window && payload.message == message;
    });
}

void DiscardPayloads(HWND window) {
    RemoveIf([&](WPARAM, const Payload& payload) { return payload.window == window; });
}

} // namespace base
