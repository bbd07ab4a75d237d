// The state behind the exports: the engine, and the browsers by id. Any thread.
#pragma once

#include "base/Singleton.h"
#include "cefbridge/BrowserHandler.h"
#include "cefbridge/engine/Engine.h"

namespace cefBridge {

class BridgeManager : public vokt::singleton<BridgeManager> {
public:
    struct Browser {
        std::shared_ptr<BrowserHandler> handler;
        std::shared_ptr<engine::PageWindow> window;
    };

    void Start(std::string dataFolder);
    void Stop();

    bool Load(HWND parent, const std::string& url, const RECT& rect, bool devTools);
    bool HasLoaded() const { return m_state.Lock()->devTools.has_value(); }

    // Nothing for an unknown id, and once the browser's window has ended.
    std::optional<Browser> Find(int id) const;
    // Runs the task on the engine's thread. False when there is no such browser.
    bool WithPage(int id, engine::PageTask task) const;
    void CloseAll() const;

private:
    struct State {
        std::shared_ptr<engine::Engine> engine;
        std::map<int, Browser> browsers;
        int lastId = 0;
        std::optional<bool> devTools;
    };

    base::Guarded<State> m_state;
};

} // namespace cefBridge
