// The shop's web pages: the cashier, the speed-up page and the payment transfer page, with the paths that their
// scripts reach the simulator by. Served over plain HTTP. Any thread.
#pragma once

#include "simulator/service/Service.h"

namespace sim {

void AddShopPages(httplib::Server& server, Service& service);

} // namespace sim
