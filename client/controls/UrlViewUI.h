// <UrlView>: a web page in a window (docs/web-pages.md). The page follows the control's place and visibility, and
// without a browser the control says so in its place. UI thread, callbacks included.
#pragma once

#include "uikit/UiKit.h"

namespace control_ex {

class CUrlViewUI final : public ui::CLabelUI {
public:
    using PageCallback = std::function<void(const std::string& url, const std::string& text)>;
    using ScriptCallback = std::function<void(const std::string& name, const std::string& json)>;

    CUrlViewUI();
    ~CUrlViewUI() override;

    // The name stands for the page in the statistics.
    void SetOwner(HWND owner, std::string browserName);
    // After each load, also one that failed.
    void SetCallback(PageCallback callback) { m_onPage = std::move(callback); }
    // When the page calls one of the client functions.
    void SetJsCallback(ScriptCallback callback) { m_onScript = std::move(callback); }
    // Before LoadUrl: a name that the page may call.
    void AddClientFunction(std::string name);

    // Makes the control's browser, or uses the one that it has.
    void LoadUrl(const std::string& url);
    // These are false until the browser exists.
    bool Reload(const std::string& url) const;
    bool RunJs(const std::string& script) const;
    bool CallJSFunction(const std::string& name, const std::string& json) const;
    bool ShowWeb(bool show);
    // In the owner's client area, until the control itself moves.
    void MoveBrowser(const RECT& rect) const;

private:
    static void ListenToBridge();
    // On the library's thread: registers the client functions of the oldest view that awaits a browser in that
    // parent, and hands it the browser on the UI thread.
    static void AssignBrowser(HWND parent, int id);
    // From a callback of the bridge: has the UI thread run the task on the control that the callback is about.
    static void Route(int id, std::function<void(CUrlViewUI&)> task);

    void DoInit() override { WatchLayout(); }
    void OnLayoutDone() override;

    void OnBrowserCreated(int id);
    void OnLoadStart(const std::string& url);
    void OnLoadEnd(int code, const std::string& url, const std::string& text) const;
    void OnScriptCall(const std::string& name, const std::string& json) const;
    void Report(const char* event, const std::string& url, bool success, int code = 0,
                const std::string& message = {}) const;

    std::string m_url;
    int m_browserId = 0;
    // The address that a browser has been asked for, until its id comes.
    std::optional<std::string> m_awaitedUrl;
    PageCallback m_onPage;
    ScriptCallback m_onScript;
    std::vector<std::string> m_clientFunctions;
    HWND m_owner = nullptr;
    std::string m_browserName;
    std::optional<int64_t> m_loadStartMs;
    bool m_showsWeb = true;
    std::optional<RECT> m_followedRect;
};

} // namespace control_ex
