/*
 * Hosts a browser window of the bridge library inside a control and carries its events back to
 * that control. LoadUrl queues a Request and asks for a browser; the library answers on its own
 * thread with an id, which AssignBrowser matches to the oldest request for that window.
 * OnBrowserCreated then enters the view in a map by id on the UI thread. Later events go through
 * Route, which posts to that thread and looks the view up again, so an event for a view that has
 * gone is dropped.
 */
#include "controls/UrlViewUI.h"

#include "base/AppSettings.h"
#include "base/Encoding.h"
#include "base/Guarded.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/MessageWindow.h"
#include "base/OutsideInput.h"
#include "base/Process.h"
#include "base/SysInfo.h"
#include "base/Time.h"
#include "base/Version.h"
#include "cefbridge/CefBridge.h"
#include "controls/BrowserRuntime.h"
#include "telemetry/Report.h"

namespace control_ex {
namespace {

constexpr std::string_view kLoadStartEvent = "webview_load_start";
constexpr int kHttpOk = 200;

// A browser that has been asked for. Ids come in the order of asking, on the library's thread.
struct Request {
    // The key for matching, since the library's answer names only the window and the id.
    HWND parent;
    CUrlViewUI* view;
    // Must be asked on the UI thread before `view` is used, as the view may end while its browser
    // is being made.
    base::LifetimeToken token;
    // The names known at the time of asking; one added later does not reach this browser.
    std::vector<std::string> functions;
};

// Guarded because the UI thread adds requests while the library's thread takes them.
base::Guarded<std::vector<Request>>& Requests() {
    static base::Guarded<std::vector<Request>> requests;
    return requests;
}

// With two views in one window, the first id goes to the view that asked first. Finding and
// erasing happen under one lock.
std::optional<Request> TakeOldestRequest(HWND parent) {
    const auto requests = Requests().Lock();
    const auto oldest = std::ranges::find(*requests, parent, &Request::parent);
    if (oldest == requests->end())
        return std::nullopt;
    Request request = std::move(*oldest);
    requests->erase(oldest);
    return request;
}

// The UI thread's.
struct Views {
    // Plain pointers, kept valid by the destructor, which takes its view out.
    std::map<int, CUrlViewUI*> byBrowser;
};

Views& AllViews() {
    static Views views;
    return views;
}

bool IsBridgeUp() {
    return util::util_cef::instance().IsRunning();
}

bool OffersDevTools() {
    const int environment = base::AppSettings::instance().GetEnvironment();
    return environment == 0 || environment == base::kLastEnvironment;
}

// A query or fragment may hold an authorisation code, and so may the address inside an error page.
std::string PublicPartOf(const std::string& url) {
    // "page?code=1#top" becomes "page", and a data address is cut at its first comma, which leaves
    // only its type. Without such a character the whole address stays.
    return url.substr(0, url.find_first_of(url.starts_with("data:") ? "," : "?#"));
}

} // namespace

CUrlViewUI::CUrlViewUI() {
    SetAttribute("align", "center");
}

CUrlViewUI::~CUrlViewUI() {
    // Nothing is closed for a view whose browser has not come yet; the task posted by
    // AssignBrowser then finds the token ended and closes it.
    if (AllViews().byBrowser.erase(m_browserId) && IsBridgeUp())
        cefBridge::CloseBrowserByID(m_browserId, true);
}

void CUrlViewUI::SetOwner(HWND owner, std::string browserName) {
    m_owner = owner;
    m_browserName = std::move(browserName);
}

// Out of line: inlined into a caller with a short literal, GCC 12 warns of a copy past the string's end.
void CUrlViewUI::AddClientFunction(std::string name) {
    m_clientFunctions.push_back(std::move(name));
}

void CUrlViewUI::LoadUrl(const std::string& url) {
    // Stored before the early return, so that an address set while the browser is awaited is not
    // lost: OnBrowserCreated loads it.
    m_url = url;
    if (m_awaitedUrl || Reload(url))
        return;
    const HWND parent = m_owner ? m_owner : GetPaintWindow();
    // The browser is created at GetPos, which has to be up to date by then.
    if (GetManager())
        GetManager()->UpdateLayout();
    if (!IsBridgeUp()) {
        SetText("网页组件缺失，请重新安装客户端");
        return Report("webview_load_dll_finish", url, false, -1, "call cef fail");
    }
    // Registered before LoadCef, because the id may arrive during that call.
    cefBridge::RegCallBkFunForBrowserId([](HWND window, int id) { AssignBrowser(window, id); });

    // Before the browser is asked for, whose id may come at once.
    Requests().Lock()->push_back({parent, this, Token(), m_clientFunctions});
    if (!cefBridge::LoadCef(parent, U2W(url), GetPos(), OffersDevTools())) {
        // Only this thread adds, and no id comes for a browser that was not made, so it is still the newest.
        Requests().Lock()->pop_back();
        SetText("未找到浏览器，请安装 Microsoft Edge 或 Google Chrome 后重试");
        return Report("webview_load_dll_finish", url, false, -1, "call cef fail");
    }
    ListenToBridge();
    SetText({});
    // From here until OnBrowserCreated, LoadUrl only records a new address instead of asking for a
    // second browser.
    m_awaitedUrl = url;
    Report("webview_load_dll_finish", url, true);
}

bool CUrlViewUI::Reload(const std::string& url) const {
    // False without a browser or when the library refuses, and LoadUrl then goes on to ask for a
    // new one.
    return m_browserId > 0 && cefBridge::ReloadCef(m_browserId, U2W(url));
}

bool CUrlViewUI::RunJs(const std::string& script) const {
    return m_browserId > 0 && cefBridge::RunJs(m_browserId, U2W(script));
}

bool CUrlViewUI::CallJSFunction(const std::string& name, const std::string& json) const {
    return m_browserId > 0 && cefBridge::CallJSFunction(m_browserId, U2W(name), U2W(json));
}

bool CUrlViewUI::ShowWeb(bool show) {
    // Remembered even without a browser, and applied by OnLayoutDone once there is one.
    m_showsWeb = show;
    if (m_browserId <= 0)
        return false;
    const RECT visible = GetVisibleRect();
    // A view that is scrolled or clipped out of sight keeps its browser hidden, whatever was asked
    // for.
    const bool done = cefBridge::ShowBrowserWindow(m_browserId, show && !IsRectEmpty(&visible));
    if (!done)
        TS_LOG_ERROR("error");
    return done;
}

void CUrlViewUI::MoveBrowser(const RECT& rect) const {
    if (m_browserId > 0 && !IsRectEmpty(&rect))
        cefBridge::MoveBrowserWindow(m_browserId, rect);
}

void CUrlViewUI::OnLayoutDone() {
    const RECT rect = GetVisibleRect();
    // Layout may run often with nothing moved, so the library is called only when the visible part
    // has changed.
    if (m_browserId <= 0 || (m_followedRect && ui::SameRect(*m_followedRect, rect)))
        return;
    m_followedRect = rect;
    // An empty rectangle is not passed on as a size; ShowWeb hides the window instead. When the
    // view reappears, the changed rectangle both moves and shows it.
    MoveBrowser(rect);
    ShowWeb(m_showsWeb);
}

void CUrlViewUI::ListenToBridge() {
    using namespace cefBridge;
    // The callbacks capture no view. The browser's id is read while the callback runs, and the
    // strings are converted to copies that the posted task owns.
    RegCallBkFunForJsCallCppBk([](HWND, const wchar_t* name, const wchar_t* json, const wchar_t*) {
        Route(GetNotifyingBrowserId(),
              [name = W2U(name), json = W2U(json)](const CUrlViewUI& view) { view.OnScriptCall(name, json); });
    });
    SetOnBeforeBrowserCallBK([](const wchar_t* url) {
        // The address is opened outside the control, and only if the view still exists when the
        // task runs.
        if (url)
            Route(GetNotifyingBrowserId(), [url = W2U(url)](const CUrlViewUI&) { base::OpenLink(url); });
    });
    SetOnLoadStartCallBK([](const std::string& url) {
        Route(GetNotifyingBrowserId(), [url](CUrlViewUI& view) { view.OnLoadStart(url); });
    });
    SetOnLoadEndCallBK([](int code, const std::string& url, const std::string& text) {
        Route(GetNotifyingBrowserId(), [=](const CUrlViewUI& view) { view.OnLoadEnd(code, url, text); });
    });
}

void CUrlViewUI::AssignBrowser(HWND parent, int id) {
    // Runs on the thread the library calls on, so apart from the token no part of the view is
    // touched here.
    std::optional<Request> request = TakeOldestRequest(parent);
    if (!request)
        return;
    // Here, before the browser loads anything: a page may call as soon as its first script runs, while the UI thread
    // may be busy.
    for (const std::string& name : request->functions)
        cefBridge::RegisterCppFunc(id, U2W(name));
    // Not bound to the view's token: the task must run even when the view has ended, as nothing
    // else would close the browser.
    CMessageWindow::instance().PostTask(base::LifetimeToken::Forever(), [request = std::move(*request), id] {
        if (request.token.Alive())
            request.view->OnBrowserCreated(id);
        else
            cefBridge::CloseBrowserByID(id, true);
    });
}

void CUrlViewUI::Route(int id, std::function<void(CUrlViewUI&)> task) {
    CMessageWindow::instance().PostTask(base::LifetimeToken::Forever(), [id, task = std::move(task)] {
        // Looked up when the task runs, not when it is posted, since the view may end in between.
        const auto found = AllViews().byBrowser.find(id);
        if (found != AllViews().byBrowser.end() && found->second->Token().Alive())
            task(*found->second);
    });
}

void CUrlViewUI::OnBrowserCreated(int id) {
    m_browserId = id;
    AllViews().byBrowser[id] = this;
    // If "A" was asked for and m_url has since become "B", B is loaded now; if they are equal,
    // nothing is. Either way the wait is over.
    if (std::exchange(m_awaitedUrl, std::nullopt) != m_url)
        Reload(m_url);
    // Layouts done before the id came returned early, so place and visibility are applied now.
    OnLayoutDone();
}

void CUrlViewUI::OnLoadStart(const std::string& url) {
    // The starting point for cost_time in the reports that follow.
    m_loadStartMs = CommonUtil::GetTimeStampMs();
    // data() is terminated here because the view covers a whole literal.
    Report(kLoadStartEvent.data(), url, true);
}

void CUrlViewUI::OnLoadEnd(int code, const std::string& url, const std::string& text) const {
    Report("webview_page_finish", url, code == 0 || code == kHttpOk, code, text);
    // The text comes through a callback that knows only the id, so it takes the way through Route
    // again and is dropped if the view has ended by then.
    cefBridge::GetText(m_browserId, [](const wchar_t* frameUrl, const wchar_t* frameText, int id) {
        Route(id, [pageUrl = W2U(frameUrl), pageText = W2U(frameText)](const CUrlViewUI& view) {
            // A copy, because the callback may end the control.
            if (const auto onPage = view.m_onPage)
                onPage(pageUrl, pageText);
        });
    });
}

void CUrlViewUI::OnScriptCall(const std::string& name, const std::string& json) const {
    if (name == "webAppOnMounted")
        Report("webview_page_mounted", m_url, true);
    // Copied for the same reason as m_onPage.
    if (const auto onScript = m_onScript)
        onScript(name, json);
}

void CUrlViewUI::Report(const char* event, const std::string& url, bool success, int code,
                        const std::string& message) const {
    if (url.empty())
        return;
    const int64_t now = CommonUtil::GetTimeStampMs();
    // The library may be asked for its version only while it is running; a report of its failure
    // carries an empty one.
    const char* version = IsBridgeUp() ? cefBridge::GetCefVersion() : "";
    Json::Value facts = base::JsonObject({
        {"timestamp", now},
        {"platform", "PC_nor"},
        {"app_ver", base::kVersion},
        {"brand", ""},
        {"model", ""},
        {"plat_ver", util::CSysInfo::GetOSName()},
        {"cef_bridge_ver", version},
        {"cef_ver", version},
        {"h5_type", base::IsWebUrl(url) ? "H5" : "offline"},
        {"page_link", PublicPartOf(url)},
        {"cpuid", util::CSysInfo::GetMachineId()},
        {"content", m_browserName},
        {"ret", success ? "成功" : "失败"},
        {"err_code", code},
        {"err_msg", message},
    });
    // Compares the characters, not the pointers, as one side is a string_view. A load begun at
    // 1000 and reported at 1800 costs 800 milliseconds; before the first load start the cost is 0.
    if (event != kLoadStartEvent)
        facts["cost_time"] = now - m_loadStartMs.value_or(now);
    util::Report::instance().ReportStatInfo(event, base::WriteJson(facts));
}

} // namespace control_ex
