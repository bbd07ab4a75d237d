/*
 * Runs the browser and its pages on one thread. Apart from Stop, the public calls only queue
 * tasks; Run takes the queue, runs the tasks, pumps the browser's link, attaches pages that want a
 * browser, ticks the pages and sleeps until a task, the link or the tick wakes it. The queue is
 * shared under its lock, while m_command, m_browser and m_pages are used on the thread alone. Stop
 * takes the queue away for good, so later tasks are dropped.
 */
#include "cefbridge/engine/Engine.h"

#include "base/Process.h"
#include "base/Threads.h"
#include "cefbridge/engine/Page.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr DWORD kTickMs = 100;

} // namespace

Engine::Engine(std::string dataFolder)
    : m_dataFolder(dataFolder.empty() ? base::EnvironmentVariable("TEMP") + "\\Tessarune" : std::move(dataFolder)),
      m_wake(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {
    m_tasks.Lock()->emplace();
    m_thread = base::StartThread("browser", [this](const std::stop_token& stop) { Run(stop); });
}

Engine::~Engine() {
    Stop();
}

void Engine::Stop() {
    if (!m_tasks.Exchange(std::nullopt))
        return;
    m_thread.request_stop();
    SetEvent(m_wake.get());
    m_thread.join();
}

void Engine::UseBrowser(BrowserCommand command) {
    Post([this, command = std::move(command)] { m_command = command; });
}

void Engine::Open(std::shared_ptr<PageWindow> window, PageSetup setup) {
    Post([this, window = std::move(window), setup = std::move(setup)] {
        // The key is a bare address. The page holds the window itself, so the address stays taken
        // for as long as the entry exists.
        m_pages.emplace(window.get(), std::make_unique<Page>(window, setup));
        setup.listener->OnCreated();
    });
}

void Engine::WithPage(const PageWindow* window, PageTask task) {
    Post([this, window, task = std::move(task)] {
        if (const auto page = m_pages.find(window); page != m_pages.end())
            task(*page->second);
    });
}

void Engine::Close(const PageWindow* window) {
    Post([this, window] { m_pages.erase(window); });
}

void Engine::Post(std::function<void()> task) {
    if (const auto tasks = m_tasks.Lock(); *tasks)
        (*tasks)->push_back(std::move(task));
    SetEvent(m_wake.get());
}

void Engine::Run(const std::stop_token& stop) {
    BrowserProcess::CloseAbandoned(m_dataFolder);
    while (!stop.stop_requested()) {
        std::vector<std::function<void()>> tasks;
        // Swapped out so that the tasks run without the lock: a task may post another, which then
        // runs on the next round.
        if (const auto queued = m_tasks.Lock(); *queued)
            tasks.swap(**queued);
        for (const auto& task : tasks)
            base::RunTask(task);

        if (m_browser && !m_browser->Link().Pump([this](const DevToolsEvent& event) { OnEvent(event); })) {
            // The pages hear of the end before m_browser is reset, because closing their tabs
            // still goes through its link.
            for (const auto& [window, page] : m_pages)
                page->OnBrowserEnded();
            m_browser.reset();
        }
        AttachWaitingPages(stop);

        // No short circuit here: each page's Tick must run, even after one has asked for the next.
        bool wantsTick = false;
        for (const auto& [window, page] : m_pages)
            wantsTick |= page->Tick();
        const std::array signals{m_wake.get(), m_browser ? m_browser->Link().Signal() : nullptr};
        WaitForMultipleObjects(m_browser ? 2 : 1, signals.data(), FALSE, wantsTick ? kTickMs : INFINITE);
    }
    // The pages' destructors still send through the browser's link, so they go first.
    m_pages.clear();
    m_browser.reset();
}

void Engine::AttachWaitingPages(const std::stop_token& stop) {
    if (std::ranges::none_of(m_pages, [](const auto& entry) { return entry.second->WantsBrowser(); }))
        return;
    // When the start fails, the pages get a null browser, which clears their wish, so it is not
    // tried again on each round.
    if (!m_browser) {
        m_browser = BrowserProcess::Start(m_command, m_dataFolder, stop);
        if (m_browser) {
            m_browser->Link().Send({}, "Target.setDiscoverTargets", base::JsonObject({{"discover", true}}));
            // For the pages' context: a call without one would leave it as the browser sets it.
            m_browser->Link().Send(
                {}, "Browser.setDownloadBehavior",
                base::JsonObject({{"behavior", "deny"}, {"browserContextId", m_browser->Context()}}));
        }
    }
    for (const auto& [window, page] : m_pages) {
        if (page->WantsBrowser())
            page->Attach(m_browser.get());
    }
}

void Engine::OnEvent(const DevToolsEvent& event) {
    if (event.method == "Target.targetCreated") {
        // Our own pages begin blank and have no opener. Any other is a pop-up, which its opener has reported.
        const Json::Value& target = base::JsonMember(event.params, "targetInfo");
        const bool isPopup = target.isObject() && (target.isMember("openerId") ||
                                                   base::JsonField<std::string>(target, "url").starts_with("http"));
        if (base::JsonField<std::string>(target, "type") == "page" && isPopup)
            m_browser->Link().Send({}, "Target.closeTarget",
                                   base::JsonObject({{"targetId", base::JsonMember(target, "targetId")}}));
        return;
    }
    // Each page picks out its own events by session. Close only posts, so a listener that calls it
    // from here does not disturb the loop.
    for (const auto& [window, page] : m_pages)
        page->OnEvent(event);
}

} // namespace engine
