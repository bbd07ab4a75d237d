// The start-up check: reports this installation to the service, and offers a newer version when there is one.
// UI thread, which it blocks; there is no window yet.
#pragma once

namespace VerCheck {

// True when the client must stop: the updater has been started, or a required update declined. A service that did
// not answer the start is not asked, so that the login page shows without a second wait.
bool Check(bool serviceAnswered);

} // namespace VerCheck
