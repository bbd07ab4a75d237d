// For the code in this folder that calls OpenSSL, on whichever thread it runs.
#pragma once

namespace base {

// OpenSSL keeps state for each thread that uses it, such as its error queue and its random generators, and, linked
// in as it is here, never learns that a thread has ended. Called before each use, so that this thread gives the
// state back when it ends: the service's pool threads come and go with each login, and each left some 40 KB behind.
void ReleaseOpenSslAtThreadEnd();

} // namespace base
