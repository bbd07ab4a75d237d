#include "cefbridge/CefBridge.h"

#include "base/Encoding.h"
#include "base/Log.h"
#include "base/Path.h"
#include "cefbridge/BridgeManager.h"
#include "cefbridge/HostCallbackRegistry.h"
#include "cefbridge/engine/Page.h"
#include "cefbridge/engine/PageWindow.h"

namespace cefBridge {
namespace {

using engine::Page;

BridgeManager& Manager() {
    return BridgeManager::instance();
}

HostCallbackRegistry& Host() {
    return HostCallbackRegistry::instance();
}

void SetOnceLoaded(auto& slot, auto callback) {
    if (Manager().HasLoaded())
        slot.Set(std::move(callback));
}

} // namespace

int Initialize(const wchar_t* dataFolder, bool /*unused*/) {
    // The client's log cleaner removes the old files.
    TSLog::instance().Start(
        {.folder = util::Path::GetLogPath(), .filePrefix = "cefBridge", .threadName = "bridge_log", .keepDays = 0});
    try {
        Manager().Start(dataFolder ? W2U(dataFolder) : "");
        return 0;
    } catch (const std::exception&) {
        return -1;
    }
}

void UnInitialize() {
    Manager().Stop();
    TSLog::instance().Stop();
}

const char* GetCefVersion() {
    // The service's page statistics are keyed by this text, whichever browser shows the page.
    return "89.0.18+gb36241d+chromium-89.0.4389.114";
}

const char* GetCefBridgeVersion() {
    return "1.1.3";
}

bool LoadCef(HWND parent, const std::wstring& url, RECT rect, bool devTools) {
    return Manager().Load(parent, W2U(url), rect, devTools);
}

bool ReloadCef(int browserId, const std::wstring& url) {
    const auto browser = Manager().Find(browserId);
    if (!browser || url.empty())
        return false;
    browser->window->WithPage([handler = browser->handler, url = W2U(url)](Page& page) { handler->Load(page, url); });
    return true;
}

bool RunJs(int browserId, const std::wstring& script) {
    return !script.empty() &&
           Manager().WithPage(browserId, [script = W2U(script)](Page& page) { page.RunScript(script); });
}

void GetText(int browserId, std::function<void(const wchar_t*, const wchar_t*, int)> done) {
    if (!done)
        return;
    Manager().WithPage(browserId, [browserId, done = std::move(done)](Page& page) {
        page.ReadText([browserId, done](const std::string& url, const std::string& text) {
            done(U2W(url).c_str(), U2W(text).c_str(), browserId);
        });
    });
}

void MoveBrowserWindow(int browserId, RECT rect) {
    if (const auto browser = Manager().Find(browserId))
        MoveWindow(browser->window->Handle(), rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                   TRUE);
}

bool ShowBrowserWindow(int browserId, bool show) {
    const auto browser = Manager().Find(browserId);
    if (browser)
        ShowWindow(browser->window->Handle(), show ? SW_SHOWNORMAL : SW_HIDE);
    return browser.has_value();
}

void CloseBrowserByID(int browserId, bool /*force*/) {
    if (const auto browser = Manager().Find(browserId))
        browser->window->Close();
}

void CloseAllBrowsers(bool /*force*/) {
    Manager().CloseAll();
}

bool OpenDevTools(int browserId, const std::wstring& title) {
    const auto browser = Manager().Find(browserId);
    if (browser)
        browser->window->OpenDevTools(W2U(title));
    return browser.has_value();
}

void SetOnLoadStartCallBK(std::function<void(std::string)> callback) {
    SetOnceLoaded(Host().loadStarted, std::move(callback));
}

void SetOnLoadEndCallBK(std::function<void(int, std::string, std::string)> callback) {
    SetOnceLoaded(Host().loadEnded, std::move(callback));
}

void SetOnBeforeBrowserCallBK(std::function<void(const wchar_t*)> callback) {
    SetOnceLoaded(Host().windowRequested, std::move(callback));
}

void SetOnGetFocusCallBK(std::function<void()> callback) {
    SetOnceLoaded(Host().focused, std::move(callback));
}

int GetNotifyingBrowserId() {
    return t_notifyingBrowserId;
}

bool RegisterCppFunc(int browserId, const std::wstring& functionName) {
    const auto browser = Manager().Find(browserId);
    return browser && !functionName.empty() && browser->handler->RegisterCppFunction(W2U(functionName));
}

bool CallJSFunction(int browserId, const std::wstring& functionName, const std::wstring& jsonArgument) {
    const auto browser = Manager().Find(browserId);
    if (!browser || functionName.empty())
        return false;
    browser->window->WithPage([handler = browser->handler, name = W2U(functionName),
                               json = W2U(jsonArgument)](Page& page) { handler->CallJsFunction(page, name, json); });
    return true;
}

void RegCallBkFunForBrowserId(std::function<void(HWND const&, const int&)> callback) {
    Host().browserCreated.Set(std::move(callback));
}

void RegCallBkFunForJsCallCppBk(
    const std::function<void(HWND const&, const wchar_t*, const wchar_t*, const wchar_t*)>& callback) {
    Host().hostCalled.Set(callback);
}

void RegCallBkFunForCppCallJsBk(const std::function<void(HWND const&, const wchar_t*, const wchar_t*)>& callback) {
    Host().pageAnswered.Set(callback);
}

void RegCallBkFunForErrorInfo(
    const std::function<void(HWND const&, const ENCEFErrorType&, const std::wstring&)>& callback) {
    Host().callFailed.Set(callback);
}

} // namespace cefBridge
