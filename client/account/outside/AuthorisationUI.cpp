#include "account/outside/AuthorisationUI.h"

#include "account/outside/OutsideRules.h"
#include "base/AppSettings.h"
#include "base/MessagePayload.h"
#include "base/OutsideInput.h"
#include "controls/UrlViewUI.h"
#include "service/api/OutsideLogin.h"
#include "shell/WindowBaseUI.h"

namespace {

constexpr UINT kClosedByUser = 8;
constexpr UINT kFinished = 1;

class AuthorisationUI final : public WindowBaseUI {
public:
    AuthorisationUI(HWND owner, const OutsideProvider& provider)
        : WindowBaseUI(owner, "LoginUI/AuthorisationUI.xml", provider.windowClass), m_provider(provider) {
        SetWindowTitle(Title());
    }

    // Once the window has gone, so that the owner's boxes do not come up behind it.
    void TellOwner() const {
        if (m_message != 0)
            base::PostOwned(GetParentWnd(), m_message,
                            std::make_unique<OutsideAnswer>(OutsideAnswer{m_provider.kind, m_text}));
    }

private:
    std::string Title() const { return std::string(m_provider.name) + "第三方授权登陆"; }

    void InitWnd() override {
        Find("titles")->SetText(Title());
        SetAnswers({{"btn_close", kClosedByUser}});
        m_page = Find<control_ex::CUrlViewUI>("web_page");
        m_page->SetName(m_provider.browserControl);
        m_page->SetOwner(GetHWND(), m_provider.reportName);
        m_page->SetCallback([this](const std::string& url, const std::string& text) { OnPage(url, text); });
        ResizeClient({m_provider.width, m_provider.height});

        ShowWaiting(true);
        api::RequestThirdLoginUrl(m_provider.kind).Send(Token(), [this](const auto& reply) { OnAddress(reply); });
    }

    void OnAddress(const Reply<ThirdLoginUrl>& reply) {
        ShowWaiting(false);
        if (reply.IsForPage())
            Finish(0);
        else if (!reply.Ok() || !base::IsWebUrl(reply->url))
            Finish(WM_PC_THIRD_LOGIN_FAILED,
                   reply.Ok() || reply.message.empty() ? m_provider.ClosedText() : reply.message);
        else
            m_page->LoadUrl(reply->url);
    }

    void OnPage(const std::string& url, const std::string& text) {
        PageVerdict verdict = JudgePage(m_provider, base::AppSettings::instance().Server().redirectOrigin, url, text);
        if (verdict.step == PageVerdict::Step::Closed)
            Finish(WM_PC_THIRD_LOGIN_CLOSED);
        else if (verdict.step == PageVerdict::Step::Capture)
            Finish(verdict.captured.empty() ? 0 : WM_PC_THIRD_LOGIN_RESULT, verdict.captured);
    }

    void Finish(UINT message, std::string text = {}) {
        m_page->SetCallback(nullptr);
        m_message = message;
        m_text = std::move(text);
        Close(kFinished);
    }

    const OutsideProvider& m_provider;
    control_ex::CUrlViewUI* m_page = nullptr;
    // For the owner; 0 when there is nothing to tell.
    UINT m_message = 0;
    std::string m_text;
};

class Windows final : public IOutsideLogin {
    void Authorise(HWND loginWindow, LoginKind kind) override {
        const OutsideProvider* provider = FindProvider(kind);
        if (!provider || !IsWindow(loginWindow))
            return;
        AuthorisationUI window(loginWindow, *provider);
        window.DoModal();
        window.TellOwner();
    }
};

} // namespace

IOutsideLogin& AuthorisationWindows() {
    static Windows windows;
    return windows;
}
