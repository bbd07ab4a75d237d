#include "stream/net/Link.h"
#include "device/Listener.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <future>

namespace {

// Both ends of one loopback connection.
struct Pair {
    Pair() {
        std::promise<net::Socket> accepted;
        const sim::Listener listener([&](net::Socket socket) { accepted.set_value(std::move(socket)); });
        caller.emplace(net::Connect("127.0.0.1", listener.Port(), test::kPatience, {}));
        callee.emplace(accepted.get_future().get());
    }

    std::optional<net::Link> caller;
    std::optional<net::Link> callee;
};

std::uint8_t ReceiveOne(net::Link& link) {
    const auto bytes = link.Receive(net::Clock::now() + test::kPatience);
    return bytes.size() == 1 ? bytes.front() : 0;
}

} // namespace

// A read that empties the socket leaves the next bytes to the event: none of them may wait for the time limit.
TEST(Link, EachOfManyLoneBytesEndsTheWaitForIt) {
    Pair pair;
    for (std::uint8_t round = 1; round <= 200; ++round) {
        ASSERT_TRUE(pair.caller->Send(std::array{round}));
        ASSERT_EQ(ReceiveOne(*pair.callee), round);
        ASSERT_TRUE(pair.callee->Send(std::array{round}));
        ASSERT_EQ(ReceiveOne(*pair.caller), round);
    }
}
