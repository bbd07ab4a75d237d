/*
 * Shows a signing code with a countdown and swaps it for a new one on request. The window's timer
 * drives Tick once a second; on expiry the timer stops and the refresh button appears. RefreshCode
 * then repeats the request that switches the contract on, and OnCode restarts countdown, picture
 * and timer together. The first code comes from the caller, so InitWnd sends no request.
 */
#include "commerce/renewal/RenewalQrCodeUI.h"

#include "base/Text.h"
#include "shell/Tips.h"

namespace {

constexpr UINT kTickMs = 1000;
constexpr int kTipSeconds = 1;
constexpr int kQrModulePixels = 4;

struct ProviderLook {
    int payType;
    const char* name;
    const char* icon;
};

// The icon and name for each pay type that has a look here; with another type the labels keep what
// the layout gives them.
constexpr ProviderLook kProviders[] = {
    {0, "支付宝支付", "PadViewer/ali_renewal.png"},
    {2, "微信支付", "PadViewer/wexin_renewal.png"},
    {5, "度小满支付", "PadViewer/duxm_renewal.png"},
};

} // namespace

RenewalQrCodeUI::RenewalQrCodeUI(HWND owner, std::string signupInfo, std::string contractId, int payType)
    : XBaseUI(owner, "Renewal/AutoRenewalQrcodeUI.xml", "RenewalQrCodeUI"),
      m_firstCode(std::move(signupInfo)),
      m_contractId(std::move(contractId)),
      m_payType(payType) {
    SetWindowTitle("签约自动续费");
}

// Closing before expiry leaves the timer running, so it is stopped here while there still is a
// window handle.
RenewalQrCodeUI::~RenewalQrCodeUI() {
    if (GetHWND())
        ::KillTimer(GetHWND(), kTimer);
}

void RenewalQrCodeUI::InitWnd() {
    Find("close_btn")->OnClick([this] { Close(0); });
    Find("qrcode_refresh_btn")->OnClick([this] { RefreshCode(); });
    for (const ProviderLook& provider : kProviders) {
        if (provider.payType != m_payType)
            continue;
        Find("pay_type_name_label")->SetText(provider.name);
        Find("pay_type_icon_label")->SetBkImage(provider.icon);
    }
    ShowCountdown();
    ShowQrCode(m_firstCode);
    ::SetTimer(GetHWND(), kTimer, kTickMs, nullptr);
}

LRESULT RenewalQrCodeUI::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // The tick may also come as a message of its own, by the timer's number.
    if (message == static_cast<UINT>(kTimer) || (message == WM_TIMER && wParam == kTimer)) {
        Tick();
        return 0;
    }
    return XBaseUI::HandleMessage(message, wParam, lParam);
}

// Reads the countdown without moving it, so it can be called at the start, after a tick and after
// a restart alike.
void RenewalQrCodeUI::ShowCountdown() {
    Find("time_label")->SetText(base::Format("%d 秒", m_countdown.Left()));
}

void RenewalQrCodeUI::ShowQrCode(const std::string& text) {
    ui::CControlUI* picture = Find("qrcode_show_label");
    // A new code or none: an older one never stays.
    picture->SetBkImage(m_qr.Show(text, kQrModulePixels));
    picture->Invalidate();
    // The refresh button is offered only for an expired code, so showing a code hides it.
    Find("qrcode_refresh_btn")->SetVisible(false);
}

// The label is refreshed before the expiry check, so that the last tick also shows its value.
void RenewalQrCodeUI::Tick() {
    const bool expired = m_countdown.Tick();
    ShowCountdown();
    if (!expired)
        return;
    ::KillTimer(GetHWND(), kTimer);
    Find("qrcode_refresh_btn")->SetVisible(true);
}

void RenewalQrCodeUI::RefreshCode() {
    if (m_contractId.empty())
        return ShowTip(GetHWND(), "设备ID为空", kTipSeconds);
    ShowWaiting(true);
    // `false` asks to switch on, not to cancel: the same request that brought the first code.
    api::RequestContractPadOperation(m_contractId, false).Send(Token(), [this](const Reply<RenewalGoodsAction>& reply) {
        OnCode(reply);
    });
}

void RenewalQrCodeUI::OnCode(const Reply<RenewalGoodsAction>& reply) {
    ShowWaiting(false);
    // A failure changes neither the code nor the countdown, so the refresh button stays for
    // another try.
    if (!reply.Ok()) {
        if (!reply.IsForPage())
            ShowTip(GetHWND(), reply.message, kTipSeconds);
        return;
    }
    // No signature is needed any more, so there is no code to show and the window closes.
    if (!reply->needSignup)
        return Close(0);
    m_countdown.Restart();
    ShowCountdown();
    ShowQrCode(reply->signupInfo);
    ::SetTimer(GetHWND(), kTimer, kTickMs, nullptr);
}
