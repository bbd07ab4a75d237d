/*
 * Keeps one web page in a browser tab and joins it to its window and listener. Navigate on a page
 * without a tab only marks that it wants a browser; Attach then creates the tab, OnAttached sets
 * up its session, and StartLoading makes the LoadWatcher and opens the address. From then on
 * OnEvent gives events to a handler or to the LoadWatcher, and work queued by WhenReady runs once
 * a document has been parsed. What belongs to the tab lies in m_tab; the address and the queue
 * outlive it, so a lost page can be revived.
 */
#include "cefbridge/engine/Page.h"

#include "base/BinaryText.h"
#include "cefbridge/engine/BrowserProcess.h"
#include "cefbridge/engine/FrameScript.h"
#include "cefbridge/engine/PageWindow.h"

#include <algorithm>

namespace engine {
namespace {

using base::JsonField;
using base::JsonMember;
using base::JsonObject;

constexpr char kNotStarted[] = "浏览器未能启动，无法显示网页。\n点击此处重试";
constexpr char kEnded[] = "网页已意外关闭。\n点击此处重新加载";
constexpr char kLanguage[] = "zh-CN";

// The browser drops the frames that come while earlier ones are under way, the last of a movement included.
constexpr std::chrono::milliseconds kRefreshDelay{200};

} // namespace

Page::Page(std::shared_ptr<PageWindow> window, PageSetup setup)
    : m_window(std::move(window)), m_setup(std::move(setup)) {}

Page::~Page() {
    CloseTab();
}

void Page::Navigate(const std::string& url) {
    // Without a tab, or before its LoadWatcher exists, storing the address is enough: StartLoading
    // reads it.
    m_setup.url = url;
    if (!m_tab)
        return Revive();
    if (!m_tab->loads)
        return;
    Send("Page.navigate", JsonObject({{"url", BrowserAddress(url)}}), [this, url](const Json::Value& result) {
        // What is no address at all is refused before there is a load that could fail.
        if (!result.isNull())
            return;
        const LoadError error = ParseLoadError("ERR_INVALID_URL");
        Listener().OnLoadError(error.code, url, error.name);
        // No handler this time, so a refusal of the error page cannot lead to another.
        Send("Page.navigate", JsonObject({{"url", ErrorPageUrl(url, error)}}));
    });
}

void Page::RunScript(const std::string& script) {
    WhenReady([this, script] { Send("Runtime.evaluate", JsonObject({{"expression", script}})); });
}

void Page::ReadText(OnText onText) {
    WhenReady([this, onText = std::move(onText)] {
        Send("Runtime.evaluate", JsonObject({{"expression", kReadText}, {"returnByValue", true}}),
             [onText](const Json::Value& reply) {
                 // A failed evaluation does not give two parts, so onText is not called at all
                 // then.
                 const auto parts = JsonField<std::vector<std::string>>(JsonMember(reply, "result"), "value");
                 // The document may have given way to the browser's error page meanwhile.
                 if (parts.size() == 2 && !parts[0].starts_with("chrome-error:"))
                     onText(parts[0], parts[1]);
             });
    });
}

void Page::Deliver(const ScriptContext& to, const char* type, const Json::Value& message) {
    const std::string expression = MakeDelivery(type, message);
    // Id 0 stands for the page's main document, whichever it is by then, and waits until it is
    // ready. Any other context may be gone: without its session the message is dropped.
    if (to.id == 0)
        RunScript(expression);
    else if (m_tab && m_tab->sessions.contains(to.session))
        m_tab->link->Send(to.session, "Runtime.evaluate",
                          JsonObject({{"expression", expression}, {"contextId", to.id}}));
}

// The queue is not tied to the tab, so a task also waits through a loss and a revival.
void Page::WhenReady(std::function<void()> task) {
    if (m_tab && m_tab->loads && m_tab->loads->IsReady())
        task();
    else
        m_untilReady.push_back(std::move(task));
}

void Page::Send(const char* method, Json::Value params, DevToolsLink::OnReply onReply) {
    if (!m_tab || m_tab->session.empty())
        return;
    // Handlers capture the page. Tied to the tab's lifetime, they do not run once the tab or the
    // page is gone.
    if (onReply)
        onReply = m_tab->lifetime.Token().Guard(std::move(onReply));
    m_tab->link->Send(m_tab->session, method, std::move(params), std::move(onReply));
}

void Page::ApplyViewport() {
    const Viewport view = m_window->GetViewport();
    // Frames come at the tab's size whatever its pixel ratio, so the tab is made as large as the window and the page is
    // scaled up into it.
    Send("Emulation.setDeviceMetricsOverride", JsonObject({{"width", view.ToPage(view.width)},
                                                           {"height", view.ToPage(view.height)},
                                                           {"deviceScaleFactor", view.scale},
                                                           {"scale", view.scale},
                                                           {"dontSetVisibleSize", true},
                                                           {"mobile", false}}));
    // dontSetVisibleSize above leaves the tab's size to this command. For a window 1200 wide at a
    // scale of 1.5, the page is laid out 800 wide and the tab is 1200.
    Send("Emulation.setVisibleSize", JsonObject({{"width", view.width}, {"height", view.height}}));
}

void Page::Revive() {
    if (m_tab || m_wantsBrowser)
        return;
    m_wantsBrowser = true;
    m_window->ShowLoading();
}

std::string Page::DevToolsUrl() const {
    if (!m_tab || m_tab->target.empty())
        return {};
    const std::string host = base::Format("127.0.0.1:%d", m_tab->link->Port());
    return "http://" + host + "/devtools/devtools_app.html?ws=" + host + "/devtools/page/" + m_tab->target;
}

void Page::Attach(const BrowserProcess* browser) {
    // Cleared in either case: after a failed start the page shows its notice and waits for Revive,
    // and does not ask again on each round of the engine.
    m_wantsBrowser = false;
    if (!browser)
        return Lose(kNotStarted);
    DevToolsLink* link = &browser->Link();
    m_tab = std::make_unique<Tab>();
    m_tab->link = link;
    // The tab may be given up before the browser has created it. CloseTab does not know its target
    // yet then, so the reply closes it, and must not touch the page, which may be gone too.
    const base::LifetimeToken wanted = m_tab->lifetime.Token();
    // A window to each, since a tab behind another is not drawn.
    link->Send({}, "Target.createTarget",
               JsonObject({{"url", "about:blank"}, {"newWindow", true}, {"browserContextId", browser->Context()}}),
               [this, link, wanted](const Json::Value& created) {
                   const Json::Value& target = JsonMember(created, "targetId");
                   if (!wanted.Alive())
                       return link->Send({}, "Target.closeTarget", JsonObject({{"targetId", target}}));
                   m_tab->target = JsonField<std::string>(created, "targetId");
                   link->Send({}, "Target.attachToTarget", JsonObject({{"targetId", target}, {"flatten", true}}),
                              wanted.Guard([this](const Json::Value& to) {
                                  OnAttached(JsonField<std::string>(to, "sessionId"));
                              }));
               });
}

void Page::OnAttached(const std::string& session) {
    if (session.empty())
        return Lose(kNotStarted);
    m_tab->session = session;
    PrepareSession(session);
    Send("Emulation.setFocusEmulationEnabled", JsonObject({{"enabled", true}}));
    Send("Emulation.setLocaleOverride", JsonObject({{"locale", kLanguage}}));
    ApplyViewport();
    // The page's process answers this one after all of the above, so no event of the load is missed.
    Send("Runtime.evaluate", JsonObject({{"expression", "navigator.userAgent"}}), [this](const Json::Value& reply) {
        // The command takes the language only along with a user agent, so the browser's own is
        // handed back unchanged.
        Send("Emulation.setUserAgentOverride",
             JsonObject(
                 {{"userAgent", JsonMember(JsonMember(reply, "result"), "value")}, {"acceptLanguage", kLanguage}}));
        StartLoading();
    });
}

void Page::PrepareSession(const std::string& session) {
    m_tab->sessions.insert(session);
    DevToolsLink& link = *m_tab->link;
    link.Send(session, "Page.enable");
    link.Send(session, "Runtime.enable");
    link.Send(session, "Network.enable", JsonObject({{"maxTotalBufferSize", 0}, {"maxResourceBufferSize", 0}}));
    link.Send(session, "Runtime.addBinding", JsonObject({{"name", kBindingName}}));
    link.Send(session, "Page.addScriptToEvaluateOnNewDocument",
              JsonObject({{"source", MakeFrameScript(m_setup.script)}}));
    // Holds for this session's direct children only, so each iframe's session asks again for its
    // own. They start paused, until OnChildAttached has prepared them.
    link.Send(session, "Target.setAutoAttach",
              JsonObject({{"autoAttach", true}, {"waitForDebuggerOnStart", true}, {"flatten", true}}));
}

void Page::StartLoading() {
    // A tab's main frame has the tab's id.
    m_tab->loads.emplace(Listener(), m_tab->target, [this](const std::string& frame, const std::string& url) {
        // An iframe may live in any of the sessions, and the ones that do not have it refuse the
        // command.
        const bool ownSession = frame == m_tab->target;
        for (const std::string& session : ownSession ? std::set{m_tab->session} : m_tab->sessions)
            m_tab->link->Send(session, "Page.navigate", JsonObject({{"url", url}, {"frameId", frame}}));
    });
    RestartFrames();
    Navigate(m_setup.url);
}

void Page::RestartFrames() {
    Send("Page.stopScreencast");
    Send("Page.startScreencast", JsonObject({{"format", "png"}}));
}

// True while a refresh is still to come, so that the engine looks again within 100 ms. A new
// picture at 0 ms sets it for 200, and another at 150 moves it to 350.
bool Page::Tick() {
    if (!m_tab || !m_tab->refreshAt)
        return false;
    if (std::chrono::steady_clock::now() < *m_tab->refreshAt)
        return true;
    m_tab->refreshAt.reset();
    RestartFrames();
    return false;
}

void Page::CloseTab() {
    const std::unique_ptr<Tab> tab = std::move(m_tab);
    if (!tab)
        return;
    if (tab->loads && !tab->loads->WebUrl().empty())
        m_setup.url = tab->loads->WebUrl();
    if (!tab->target.empty())
        tab->link->Send({}, "Target.closeTarget", JsonObject({{"targetId", tab->target}}));
    for (const std::string& session : tab->sessions)
        Listener().OnContextsReleased({session});
}

void Page::Lose(const char* notice) {
    // Comes first because it brings m_setup.url up to date for the report below.
    CloseTab();
    m_window->ShowNotice(notice);
    const LoadError error;
    Listener().OnLoadError(error.code, m_setup.url, error.name);
}

void Page::OnBrowserEnded() {
    // A page that still waits for a browser is left alone and gets the next one.
    if (m_tab)
        Lose(kEnded);
}

void Page::OnEvent(const DevToolsEvent& event) {
    static const std::map<std::string_view, void (Page::*)(const DevToolsEvent&)> kHandlers{
        {"Inspector.targetCrashed", &Page::OnCrashed},
        {"Page.frameRequestedNavigation", &Page::OnWindowOpen},
        {"Page.javascriptDialogOpening", &Page::OnDialog},
        {"Page.screencastFrame", &Page::OnFrame},
        {"Page.windowOpen", &Page::OnWindowOpen},
        {"Runtime.bindingCalled", &Page::OnScriptMessage},
        {"Runtime.executionContextCreated", &Page::OnContextCreated},
        {"Runtime.executionContextDestroyed", &Page::OnContextsEnded},
        {"Runtime.executionContextsCleared", &Page::OnContextsEnded},
        {"Target.attachedToTarget", &Page::OnChildAttached},
        {"Target.detachedFromTarget", &Page::OnDetached},
    };
    // The tab was attached by a command to the browser itself, so this event does not carry the
    // tab's session and the check below would drop it.
    if (m_tab && event.method == "Target.detachedFromTarget" &&
        JsonField<std::string>(event.params, "sessionId") == m_tab->session)
        return Lose(kEnded);
    if (!m_tab || !m_tab->loads || !m_tab->sessions.contains(event.session))
        return;
    if (const auto handler = kHandlers.find(event.method); handler != kHandlers.end())
        return (this->*handler->second)(event);

    // Each commit makes the page unready again, so what follows runs once per parsed document and
    // not on every event.
    const bool wasReady = m_tab->loads->IsReady();
    m_tab->loads->OnEvent(event.method, event.params, event.session == m_tab->session);
    if (wasReady || !m_tab->loads->IsReady())
        return;
    // Another process may show the new document.
    ApplyViewport();
    RestartFrames();
    for (const auto& task : std::exchange(m_untilReady, {}))
        task();
}

void Page::OnFrame(const DevToolsEvent& event) {
    // Sent for each frame, shown or not, since the browser stops sending when frames go
    // unacknowledged. This sessionId is the screencast's number, not a DevTools session.
    Send("Page.screencastFrameAck", JsonObject({{"sessionId", JsonMember(event.params, "sessionId")}}));
    std::string frame = JsonField<std::string>(event.params, "data");
    // A refresh of a still page brings the same picture again. Leaving here without setting
    // refreshAt is what ends the cycle.
    if (!m_tab->loads->HasDocument() || frame == m_tab->lastFrame)
        return;
    if (auto picture = ui::Bitmap::Decode(CommonUtil::Base64Decode(frame).value_or("")))
        m_window->ShowFrame(std::move(*picture));
    m_tab->lastFrame = std::move(frame);
    m_tab->refreshAt = std::chrono::steady_clock::now() + kRefreshDelay;
}

void Page::OnChildAttached(const DevToolsEvent& event) {
    const auto session = JsonField<std::string>(event.params, "sessionId");
    // The set-up goes out before the child is released, so the frame script is there before the
    // frame's own. Children of another type, such as workers, are only released, or they would
    // stay paused.
    if (JsonField<std::string>(JsonMember(event.params, "targetInfo"), "type") == "iframe")
        PrepareSession(session);
    m_tab->link->Send(session, "Runtime.runIfWaitingForDebugger");
}

void Page::OnDetached(const DevToolsEvent& event) {
    const auto session = JsonField<std::string>(event.params, "sessionId");
    m_tab->sessions.erase(session);
    ForgetContexts({session});
    Listener().OnContextsReleased({session});
}

void Page::OnCrashed(const DevToolsEvent& event) {
    if (event.session == m_tab->session)
        Lose(kEnded);
}

void Page::OnScriptMessage(const DevToolsEvent& event) {
    const BindingCall call = ReadBindingCall(event.params);
    const auto known = m_tab->contexts.find({event.session, call.context});
    const ScriptContext from =
        known == m_tab->contexts.end() ? ScriptContext{event.session, call.context} : known->second;
    if (!m_window->OnScriptMessage(from, call.message))
        Listener().OnMessage(*this, from, call.message);
}

void Page::OnContextCreated(const DevToolsEvent& event) {
    const CreatedContext context = ReadCreatedContext(event.params);
    // A tab's main frame has the tab's id.
    const bool isMainFrame = event.session == m_tab->session && context.frame == m_tab->target && context.isDefault;
    // Context ids are unique only within a session, hence the pair as key.
    m_tab->contexts.insert_or_assign(std::pair(event.session, context.id),
                                     ScriptContext{event.session, context.id, context.origin, isMainFrame});
}

void Page::OnContextsEnded(const DevToolsEvent& event) {
    // Serves two events. executionContextsCleared has no id, so it names the session alone, whose
    // contexts have all ended.
    const ScriptContext ended{event.session, JsonField<int>(event.params, "executionContextId")};
    ForgetContexts(ended);
    Listener().OnContextsReleased(ended);
}

void Page::ForgetContexts(const ScriptContext& ended) {
    std::erase_if(m_tab->contexts, [&](const auto& context) { return ended.Covers(context.second); });
}

void Page::OnDialog(const DevToolsEvent& event) {
    const auto type = JsonField<std::string>(event.params, "type");
    // Accepted at once, so that a page cannot hold up leaving it.
    if (type == "beforeunload")
        return Send("Page.handleJavaScriptDialog", JsonObject({{"accept", true}}));
    m_window->AskDialog(JsonField<std::string>(event.params, "message"), type != "alert",
                        JsonField<std::string>(event.params, "defaultPrompt"));
}

void Page::OnWindowOpen(const DevToolsEvent& event) {
    // Page.windowOpen has no disposition and so passes as newWindow. Of the requested navigations,
    // those for the current tab and downloads are left to the browser.
    const auto disposition = JsonField<std::string>(event.params, "disposition", "newWindow");
    if (!disposition.starts_with("new"))
        return;
    // A window.open does not say which frame asked. The frames in the tab's own process are of its document's site.
    const auto frame = JsonField<std::string>(event.params, "frameId", m_tab->target);
    // Main-frame contexts exist in the tab's own session only, so a request from an iframe's
    // session finds none and is reported with its session alone.
    const auto document = std::ranges::find_if(m_tab->contexts, [&](const auto& context) {
        return context.second.session == event.session && context.second.isMainFrame;
    });
    const bool fromMainFrame = frame == m_tab->target && document != m_tab->contexts.end();
    Listener().OnWindowRequest(fromMainFrame ? document->second : ScriptContext{event.session},
                               JsonField<std::string>(event.params, "url"));
}

} // namespace engine
