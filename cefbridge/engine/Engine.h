// The thread that runs the browser and owns all pages. Its members may be called on any thread, and only Stop waits.
#pragma once

#include "base/Guarded.h"
#include "cefbridge/engine/BrowserProcess.h"
#include "cefbridge/engine/PageListener.h"

#include <thread>

namespace engine {

class PageWindow;

class Engine {
public:
    // Without a data folder, the profile lies among the temporary files.
    explicit Engine(std::string dataFolder);
    ~Engine();

    // Ends the browser and the thread. Later calls do nothing.
    void Stop();

    // For the next time that a page needs the browser to be started.
    void UseBrowser(BrowserCommand command);
    void Open(std::shared_ptr<PageWindow> window, PageSetup setup);
    // Dropped when the window has no page.
    void WithPage(const PageWindow* window, PageTask task);
    void Close(const PageWindow* window);

private:
    void Post(std::function<void()> task);
    void Run(const std::stop_token& stop);
    void AttachWaitingPages(const std::stop_token& stop);
    void OnEvent(const DevToolsEvent& event);

    const std::string m_dataFolder;
    const base::UniqueHandle m_wake;
    // Nothing once stopped.
    base::Guarded<std::optional<std::vector<std::function<void()>>>> m_tasks;

    // The thread's own.
    BrowserCommand m_command;
    std::unique_ptr<BrowserProcess> m_browser;
    std::map<const PageWindow*, std::unique_ptr<Page>> m_pages;

    std::jthread m_thread;
};

} // namespace engine
