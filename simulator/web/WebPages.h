// The service's web pages, as far as the client links to them. Served over plain HTTP, so that any browser opens them.
#pragma once

#include <httplib.h>

namespace sim {

void AddWebPages(httplib::Server& server);

} // namespace sim
