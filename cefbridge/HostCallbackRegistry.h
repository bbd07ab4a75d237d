// What the host has asked to be told. Set on any thread, called on the engine's.
#pragma once

#include "base/Guarded.h"
#include "base/Singleton.h"
#include "cefbridge/CefBridge.h"

namespace cefBridge {

inline thread_local int t_notifyingBrowserId = 0;

template <class... Arguments>
class CallbackSlot {
public:
    void Set(std::function<void(Arguments...)> callback) { m_callback.Exchange(std::move(callback)); }

    // No lock is held meanwhile, so the callback may replace itself.
    void Tell(int browserId, Arguments... arguments) const {
        t_notifyingBrowserId = browserId;
        if (const auto callback = m_callback.Snapshot())
            callback(arguments...);
    }

private:
    base::Guarded<std::function<void(Arguments...)>> m_callback;
};

struct HostCallbackRegistry : vokt::singleton<HostCallbackRegistry> {
    HostCallbackRegistry() {}

    CallbackSlot<HWND const&, const int&> browserCreated;
    CallbackSlot<HWND const&, const wchar_t*, const wchar_t*, const wchar_t*> hostCalled;
    CallbackSlot<HWND const&, const wchar_t*, const wchar_t*> pageAnswered;
    CallbackSlot<HWND const&, const ENCEFErrorType&, const std::wstring&> callFailed;
    CallbackSlot<std::string> loadStarted;
    CallbackSlot<int, std::string, std::string> loadEnded;
    CallbackSlot<const wchar_t*> windowRequested;
    CallbackSlot<> focused;
};

} // namespace cefBridge
