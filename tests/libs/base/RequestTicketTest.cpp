#include "base/RequestTicket.h"

#include <gtest/gtest.h>

namespace {

using base::RequestTicket;

// What may happen to a request before its reply comes, and whether the reply then still counts.
TEST(RequestTicket, OnlyTheReplyOfTheRequestOnItsWayCountsAndOnlyOnce) {
    const struct {
        const char* between;
        void (*step)(RequestTicket& request, uint64_t ticket);
        bool counts;
        bool busyAfter;
    } kCases[] = {
        {"nothing", [](RequestTicket&, uint64_t) {}, true, false},
        {"its reply", [](RequestTicket& request, uint64_t ticket) { request.Finish(ticket); }, false, false},
        {"a reset", [](RequestTicket& request, uint64_t) { request.Reset(); }, false, false},
        {"a newer request", [](RequestTicket& request, uint64_t) { request.Start(); }, false, true},
        {"a reset and a newer request",
         [](RequestTicket& request, uint64_t) {
             request.Reset();
             request.Start();
         },
         false, true},
    };
    for (const auto& c : kCases) {
        RequestTicket request;
        EXPECT_FALSE(request.Finish(0)) << "nothing asked yet";
        const uint64_t ticket = request.Start();
        EXPECT_TRUE(request.Busy());
        c.step(request, ticket);
        EXPECT_EQ(request.Finish(ticket), c.counts) << c.between;
        EXPECT_EQ(request.Busy(), c.busyAfter) << c.between;
    }
}

} // namespace
