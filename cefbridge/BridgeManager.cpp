#include "cefbridge/BridgeManager.h"

#include "base/AppSettings.h"
#include "cefbridge/engine/PageWindow.h"

namespace cefBridge {

void BridgeManager::Start(std::string dataFolder) {
    const auto state = m_state.Lock();
    if (!state->engine)
        state->engine = std::make_shared<engine::Engine>(std::move(dataFolder));
}

void BridgeManager::Stop() {
    CloseAll();
    const State former = m_state.Exchange({});
    if (former.engine)
        former.engine->Stop();
}

bool BridgeManager::Load(HWND parent, const std::string& url, const RECT& rect, bool devTools) {
    // Each time, so that a browser that has been installed or named meanwhile is found.
    base::AppSettings::instance().Reload();
    const base::Settings settings = base::AppSettings::instance().Get();
    const std::optional<std::string> program = engine::FindBrowser(settings.browserPath);
    if (!IsWindow(parent) || !program)
        return false;

    std::shared_ptr<engine::Engine> running;
    int id = 0;
    {
        const auto state = m_state.Lock();
        running = state->engine;
        if (!running)
            return false;
        std::erase_if(state->browsers, [](const auto& entry) { return !entry.second.window->Handle(); });
        devTools = state->devTools.value_or(devTools);
        state->devTools = devTools;
        id = ++state->lastId;
    }
    // Without the lock, because creating a child window calls into its parent.
    const auto window = engine::PageWindow::CreateChild(running, parent, rect, devTools);
    if (!window)
        return false;
    const auto handler = std::make_shared<BrowserHandler>(id, parent, url);
    // With it, so that whoever learns the id finds the browser.
    const auto state = m_state.Lock();
    state->browsers.emplace(id, Browser{handler, window});
    running->UseBrowser({*program, settings.browserArguments});
    running->Open(window, {.url = url, .script = std::string(BrowserHandler::PageScript()), .listener = handler});
    return true;
}

std::optional<BridgeManager::Browser> BridgeManager::Find(int id) const {
    const auto state = m_state.Lock();
    const auto found = state->browsers.find(id);
    if (found == state->browsers.end() || !found->second.window->Handle())
        return std::nullopt;
    return found->second;
}

bool BridgeManager::WithPage(int id, engine::PageTask task) const {
    const std::optional<Browser> browser = Find(id);
    if (browser)
        browser->window->WithPage(std::move(task));
    return browser.has_value();
}

void BridgeManager::CloseAll() const {
    const auto state = m_state.Lock();
    for (const auto& [id, browser] : state->browsers)
        browser.window->Close();
}

} // namespace cefBridge
