#include "commerce/cashier/WebShopPage.h"

#include "base/Log.h"
#include "base/Text.h"
#include "commerce/cashier/PageCalls.h"

namespace {

constexpr char kEmptyPage[] = "about:blank";

} // namespace

WebShopPage::WebShopPage(control_ex::CUrlViewUI& view, std::string browserName, std::vector<ClientFunction> functions)
    : m_view(view), m_browserName(std::move(browserName)), m_functions(std::move(functions)) {
    for (const ClientFunction& function : m_functions)
        m_view.AddClientFunction(function.name);
    m_view.SetJsCallback(
        [this](const std::string& name, const std::string& argument) { OnScriptCall(name, argument); });
}

void WebShopPage::SetOwner(HWND owner) {
    m_view.SetOwner(owner, m_browserName);
}

void WebShopPage::Show(const std::string& url, bool reload) {
    if (url.empty()) {
        TS_LOG_ERROR("url is null");
        return;
    }
    m_session = SessionMark();
    if (m_url.empty() || reload || url != m_url) {
        m_url = url;
        m_view.LoadUrl(url);
    }
    m_view.ShowWeb(true);
}

void WebShopPage::Hide() {
    m_view.ShowWeb(false);
}

void WebShopPage::Unload() {
    m_pending.clear();
    // A page that never loaded has no browser, which this would make.
    if (!std::exchange(m_url, {}).empty())
        m_view.LoadUrl(kEmptyPage);
}

bool WebShopPage::CallJsFunction(const std::string& name, const std::string& argument) const {
    return !name.empty() && m_view.CallJSFunction(name, argument);
}

bool WebShopPage::AddPendingJsCall(const std::string& name, const std::string& argument) {
    if (name.empty() || !shop::IsScriptArgument(argument)) {
        TS_LOG_WARNING("a call of %s is refused", name.c_str());
        return false;
    }
    return m_pending.try_emplace(name, argument).second;
}

void WebShopPage::FlushPendingCalls() {
    for (const auto& [name, argument] : std::exchange(m_pending, {}))
        m_view.RunJs(name + "(" + argument + ")");
}

void WebShopPage::OnScriptCall(const std::string& name, const std::string& argument) const {
    if (!m_session.StillCurrent()) {
        TS_LOG_INFO("a call of %s from the page of a former session is dropped", name.c_str());
        return;
    }
    for (const ClientFunction& function : m_functions) {
        if (!name.empty() && base::EqualsNoCase(name, function.name))
            return function.handle(argument);
    }
}
