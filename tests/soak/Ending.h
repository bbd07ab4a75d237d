// The end of the soak's client as its user brings it about, and of the browser after it. The soak's thread.
#pragma once

#include "base/Process.h"
#include "driver/Driver.h"

namespace soak {

// As its user ends it: the main window by its close button, which ends play first, the login page by closing it,
// whatever box the client asks confirmed. A user whom the client asks to close play windows first tries again; a
// client that has not ended after a few tries is a failure. `ui` sees the client's windows.
void EndClient(const driver::Driver& ui, const base::Process& client);

// The browser writes its profile as it ends, a moment after the client. False when it outlives the client, which it
// prints; it is killed then, so that what it wrote is whole when it is searched.
bool BrowserEnds();

} // namespace soak
