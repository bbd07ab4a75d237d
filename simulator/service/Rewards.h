// What the simulated service keeps of gifts, and the key table of the daily sign-in that it hands the client in its
// settings. The world's lock guards the gifts (World::State).
#pragma once

#include "simulator/service/World.h"

#include <httplib.h>

namespace sim {

// Each entry is the AES key and vector of the sign-in's secret in the seconds that pick it.
const std::vector<std::string>& SigninKeyTable();

// By user id: the gifts as the service sends them, {"giftType", "giftStatus", "coupon" or "activation"}.
struct Gifts {
    std::map<int64_t, std::vector<Json::Value>> byUser;
};

class Service;

// POST /sim/gifts (docs/simulator.md).
void AddGiftSteering(httplib::Server& server, Service& service);

} // namespace sim
