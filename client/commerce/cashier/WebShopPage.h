// The browser of a page of the service's shop: it loads and reloads the page's address, answers the client functions
// that the page calls, and holds calls into the page until the page says that it is ready. UI thread.
#pragma once

#include "controls/UrlViewUI.h"
#include "service/DataManager.h"

#include <map>

class WebShopPage {
public:
    using Handler = std::function<void(const std::string& argument)>;
    struct ClientFunction {
        const char* name;
        Handler handle;
    };

    // `view` belongs to the page that holds this.
    WebShopPage(control_ex::CUrlViewUI& view, std::string browserName, std::vector<ClientFunction> functions);

    // Once the page is in its window, and before the first Show.
    void SetOwner(HWND owner);

    const std::string& Url() const { return m_url; }
    // Loads the address, or reloads it when asked, and shows the page.
    void Show(const std::string& url, bool reload = true);
    void Hide();
    // Leaves the page for an empty one, and forgets its address and the calls that wait for it: the next Show loads
    // the page afresh.
    void Unload();

    // At once; a page that has not loaded yet does not get it. False when the page refused it.
    bool CallJsFunction(const std::string& name, const std::string& argument) const;
    // Until the page is ready (FlushPendingCalls). False for a name already waiting, whose argument stays, and for
    // an argument that is neither empty nor JSON, which never goes into a script.
    bool AddPendingJsCall(const std::string& name, const std::string& argument);
    // The page is ready: each waiting call runs as the script name(argument), in the order of the names.
    void FlushPendingCalls();

private:
    void OnScriptCall(const std::string& name, const std::string& argument) const;

    control_ex::CUrlViewUI& m_view;
    const std::string m_browserName;
    const std::vector<ClientFunction> m_functions;
    std::string m_url;
    // The session that the page was last shown for: calls of a page that another account's login has outlived are
    // none of that account's.
    SessionMark m_session;
    std::map<std::string, std::string> m_pending;
};
