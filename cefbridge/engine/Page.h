// One tab of the browser, shown in a PageWindow. It outlives a browser that ends, and loads again in the next one.
// The engine's thread.
#pragma once

#include "base/Lifetime.h"
#include "cefbridge/engine/DevToolsLink.h"
#include "cefbridge/engine/LoadWatcher.h"

#include <set>

namespace engine {

class BrowserProcess;
class PageWindow;

class Page {
public:
    using OnText = std::function<void(const std::string& url, const std::string& text)>;

    Page(std::shared_ptr<PageWindow> window, PageSetup setup);
    ~Page();

    void Navigate(const std::string& url);
    // These three wait until the main frame has a document, except for a delivery to a given context.
    void RunScript(const std::string& script);
    void ReadText(OnText onText);
    void Deliver(const ScriptContext& to, const char* type, const Json::Value& message);

    // For the window.
    PageListener& Listener() const { return *m_setup.listener; }
    // Dropped while there is no tab.
    void Send(const char* method, Json::Value params = {}, DevToolsLink::OnReply onReply = {});
    void ApplyViewport();
    // Loads again if the page has been lost.
    void Revive();
    // Empty while there is no tab.
    std::string DevToolsUrl() const;

    // For the engine.
    bool WantsBrowser() const { return m_wantsBrowser; }
    // Null when the browser did not start.
    void Attach(const BrowserProcess* browser);
    void OnEvent(const DevToolsEvent& event);
    void OnBrowserEnded();
    // True while it needs to be called again soon.
    bool Tick();

private:
    // What ends with the browser's tab.
    struct Tab {
        DevToolsLink* link = nullptr;
        std::string target;
        std::string session;
        // The page's own and those of the frames that run in other processes.
        std::set<std::string> sessions;
        // The documents of all frames, by session and id, with what is known of them.
        std::map<std::pair<std::string, int>, ScriptContext> contexts;
        // From the moment that the tab is set up.
        std::optional<LoadWatcher> loads;
        std::string lastFrame;
        std::optional<std::chrono::steady_clock::time_point> refreshAt;
        base::Lifetime lifetime;
    };

    void OnAttached(const std::string& session);
    void PrepareSession(const std::string& session);
    void StartLoading();
    void CloseTab();
    void Lose(const char* notice);
    void WhenReady(std::function<void()> task);
    void RestartFrames();

    void OnFrame(const DevToolsEvent& event);
    void OnChildAttached(const DevToolsEvent& event);
    void OnDetached(const DevToolsEvent& event);
    void OnCrashed(const DevToolsEvent& event);
    void OnScriptMessage(const DevToolsEvent& event);
    void OnContextCreated(const DevToolsEvent& event);
    void OnContextsEnded(const DevToolsEvent& event);
    void ForgetContexts(const ScriptContext& ended);
    void OnDialog(const DevToolsEvent& event);
    void OnWindowOpen(const DevToolsEvent& event);

    const std::shared_ptr<PageWindow> m_window;
    PageSetup m_setup;
    bool m_wantsBrowser = true;
    std::unique_ptr<Tab> m_tab;
    std::vector<std::function<void()>> m_untilReady;
};

} // namespace engine
