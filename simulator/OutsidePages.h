// The pages in which WeChat, QQ and Baidu authorise a user, and the service's page that they return to.
#pragma once

#include "simulator/service/Service.h"

namespace sim {

void AddOutsidePages(httplib::Server& server, Service& service);

} // namespace sim
