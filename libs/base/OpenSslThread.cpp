#include "base/OpenSslThread.h"

#include <openssl/crypto.h>

namespace base {
namespace {

struct ThreadEnd {
    ~ThreadEnd() { OPENSSL_thread_stop(); }
};

} // namespace

void ReleaseOpenSslAtThreadEnd() {
    // Made on this thread's first call, destroyed when it ends.
    thread_local const ThreadEnd end;
}

} // namespace base
