// Starts and ends the library that shows web pages. UI thread.
#pragma once

#include "base/Singleton.h"

namespace util {

class util_cef : public vokt::singleton<util_cef> {
public:
    // Prepares the library's folder and reports a failure. The browser itself starts with the first page.
    bool Init();
    // Ends the browser.
    void Stop();
    // The library is loaded by the first call into it, and no call may be made unless this is true.
    bool IsRunning() const { return m_running; }

private:
    bool m_running = false;
};

} // namespace util
