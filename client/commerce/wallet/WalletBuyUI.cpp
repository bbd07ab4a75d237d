/*
 * Drives the top-up page by passing clicks and replies to m_flow and showing what it answers.
 * ResetPage starts a course: goods are asked for, then pay modes, then CreateOrder sends the
 * order. OnOrder leads either to a QR code with a countdown or to the browser, and BeginQuerying
 * starts the poller, whose replies end in OnStatus. Requests of a course are bound to m_course, so
 * renewing it cuts off their replies.
 */
#include "commerce/wallet/WalletBuyUI.h"

#include "base/Json.h"
#include "base/Log.h"
#include "base/Process.h"
#include "base/Text.h"
#include "base/Time.h"
#include "controls/NumberEdits.h"
#include "service/CommonDataHelper.h"
#include "service/DataManager.h"
#include "service/api/Member.h"
#include "shell/MsgBoxes.h"
#include "telemetry/Report.h"

namespace {

constexpr std::chrono::milliseconds kTick{1000};
constexpr int kQrModulePixels = 4;

struct PayTypeLook {
    int payType;
    const char* icon;
    const char* hint;
};

constexpr PayTypeLook kPayTypeLooks[] = {
    {0, "Wallet/pay_ali.png", "请使用支付宝扫码支付"},
    {1, "Wallet/pay_bank.png", "请使用银行App扫码支付"},
    {2, "Wallet/pay_weixin.png", "请使用微信扫码支付"},
};

// Null for a pay type without a look; callers then leave the icon or the hint as it is.
const PayTypeLook* LookOf(int payType) {
    for (const PayTypeLook& look : kPayTypeLooks) {
        if (look.payType == payType)
            return &look;
    }
    return nullptr;
}

// The amount in yuan, as the statistics want it: the shortest form, up to six significant digits.
std::string YuanForReport(int64_t fen) {
    // 1050 fen gives "10.5" and 1200 gives "12", unlike FenText, which always writes two decimals.
    return base::Format("%g", static_cast<double>(fen) / 100.0);
}

// Milliseconds since 1970, by the service's clock, when the reply says.
std::optional<int64_t> ServiceTime(const ServiceResult& reply) {
    const std::optional<Json::Value> envelope = base::ParseJson(reply.replyText);
    if (!envelope || !envelope->isObject())
        return std::nullopt;
    const int64_t times = base::JsonField<int64_t>(*envelope, "times");
    // A time of 0 or less counts as none, so that OnOrder falls back to the local clock.
    return times > 0 ? std::optional(times) : std::nullopt;
}

} // namespace

WalletBuyUI::WalletBuyUI() : UControlBase("Wallet/WalletBuyUI.xml") {}

WalletBuyUI::~WalletBuyUI() {
    // The thread ends while the page's members still exist; after that no further status is
    // posted.
    m_poller.Join();
    StopQrTimer();
}

HWND WalletBuyUI::Window() const {
    // Null while the page has no manager, which StopQrTimer has to expect since the destructor
    // calls it too.
    return GetManager() ? GetManager()->GetPaintWindow() : nullptr;
}

void WalletBuyUI::InitPage() {
    Find("btn_goto_buy")->OnClick([this] { CreateOrder(); });
    Find("qr_code_btn")->OnClick([this] { CreateOrder(); });
    Find("btn_qr_finished_buy")->OnClick([this] { BeginQuerying(); });
    Find("btn_refresh")->OnClick([this] { QueryOrder(); });
    for (const char* back : {"btn_goback_buy", "btn_cancel_wait", "btn_close_reset"})
        Find(back)->OnClick([this] { ResetPage(); });
    Find("btn_close")->OnClick([this] {
        if (m_close)
            m_close();
    });
    // Bound to the page's own Token(), not to m_course: ResetPage below renews m_course, which
    // would drop this reply, and m_shown would never hear that the opening is over.
    api::RequestFindUserAssets().Send(Token(), [this](const Reply<UserAssets>& reply) {
        if (m_shown)
            m_shown(reply);
        if (reply.Ok())
            ShowBalance();
    });
    ResetPage();
}

void WalletBuyUI::ResetPage() {
    // Comes before the flow is reset. A late goods reply of the old course would otherwise meet an
    // empty flow in Choosing and be taken as the new one's. Statuses that the poller has already
    // posted carry this lifetime's token and fall away as well.
    m_course.Renew();
    m_poller.Stop();
    StopQrTimer();
    m_qr.Forget();
    m_flow.Reset();
    m_countdown.Restart();
    ShowLayout("select_pay_layout");
    SetPayAmount(0);
    // Shows the balance already held in the data manager; no new one is asked for here.
    ShowBalance();
    Find<ui::CContainerUI>("pay_price_layout")->RemoveAll();
    Find<ui::CContainerUI>("pay_type_layout")->RemoveAll();
    api::RequestWalletGoods().Send(m_course, [this](const Reply<WalletGoodsList>& reply) { OnGoods(reply); });
}

void WalletBuyUI::OnGoods(const Reply<WalletGoodsList>& reply) {
    if (!reply.Ok()) {
        TS_LOG_ERROR("goods: %s", reply.message.c_str());
        return;
    }
    // Read before TakeGoods, which always leaves at least the typed-amount entry behind. Items are
    // built for the first list only, so a repeated reply does not wipe the user's choice.
    const bool fresh = m_flow.Goods().empty();
    if (!m_flow.TakeGoods(reply->walletGoodsList))
        return;
    if (fresh)
        BuildPriceItems();
    // The pay modes hang on the goods: if the goods fail, they are not asked for, and PlaceOrder
    // gives nothing until a reset.
    api::RequestPayModes().Send(m_course, [this](const Reply<PayModeList>& modes) { OnPayModes(modes); });
}

void WalletBuyUI::OnPayModes(const Reply<PayModeList>& reply) {
    if (!reply.Ok()) {
        TS_LOG_ERROR("pay modes: %s", reply.message.c_str());
        return;
    }
    const bool fresh = m_flow.PayModes().empty();
    // TakePayModes has to stand first, since it must run whether or not the list is fresh.
    if (m_flow.TakePayModes(reply->modes) && fresh)
        BuildPayTypeItems();
}

void WalletBuyUI::BuildPriceItems() {
    auto* layout = Find<ui::CContainerUI>("pay_price_layout");
    layout->RemoveAll();
    const std::vector<WalletGoodsItem>& goods = m_flow.Goods();
    for (size_t i = 0; i < goods.size(); ++i) {
        ui::CControlUI* item = layout->AddLayout("Wallet/pay_price_item.xml");
        auto* button = item->Find<ui::COptionUI>("pay_price_btn");
        button->SetText(goods[i].goodsPriceShow);
        button->SetSelected(i == m_flow.SelectedPrice());
        // The index stays right for the life of the button: the flow fills its list once per
        // course, and ResetPage removes the buttons along with it.
        button->OnClick([this, i] { SelectPrice(i); });
        // The typed amount shows an edit in place of its button. The button is hidden but still
        // there, because OnCustomPriceChanged looks for one in each item.
        if (goods[i].goodsId == PayFlow::kFreeGoodsId) {
            button->SetVisible(false);
            auto* edit = item->Find<CPriceItemEditExUI>("user_define_edit");
            edit->SetVisible(true);
            edit->SetValueChangedCallback([this](int yuan, CPriceItemEditExUI::CPriceItemEditStatus status) {
                OnCustomPriceChanged(yuan, status == CPriceItemEditExUI::CPriceItemEditStatus::FocusGained);
            });
        }
    }
    SetPayAmount(m_flow.Amount());
}

void WalletBuyUI::BuildPayTypeItems() {
    auto* layout = Find<ui::CContainerUI>("pay_type_layout");
    layout->RemoveAll();
    const std::vector<PayModeItem>& modes = m_flow.PayModes();
    for (size_t i = 0; i < modes.size(); ++i) {
        ui::CControlUI* item = layout->AddLayout("Wallet/pay_type_item.xml");
        auto* button = item->Find<ui::COptionUI>("pay_type_btn");
        button->SetText(modes[i].payModeName);
        button->SetSelected(i == m_flow.SelectedPayMode());
        if (const PayTypeLook* look = LookOf(modes[i].payType))
            button->SetAttribute("icon", look->icon);
        button->OnClick([this, i] { SelectPayType(i); });
    }
}

void WalletBuyUI::SelectPrice(size_t index) {
    if (m_flow.SelectPrice(index))
        SetPayAmount(m_flow.Amount());
}

void WalletBuyUI::SelectPayType(size_t index) {
    m_flow.SelectPayMode(index);
}

void WalletBuyUI::OnCustomPriceChanged(int yuan, bool gainedFocus) {
    // SetFreeAmount skips a minus sign, so "-5" would count as 5 yuan; the clamp makes it 0, which
    // PlaceOrder refuses.
    m_flow.SetFreeAmount(std::to_string(std::max(yuan, 0)));
    if (gainedFocus) {
        // The typed amount is the selected one now.
        auto* layout = Find<ui::CContainerUI>("pay_price_layout");
        for (int i = 0; i < layout->GetCount(); ++i)
            layout->GetItemAt(i)->Find<ui::COptionUI>("pay_price_btn")->SetSelected(false);
    }
    SetPayAmount(m_flow.Amount());
}

void WalletBuyUI::SetPayAmount(int64_t fen) {
    Find("pay_money_label")->SetText(FenText(std::max<int64_t>(fen, 0)));
}

void WalletBuyUI::ShowBalance() {
    Find("money_label")->SetText(FenText(CDataManager::instance().Data()->assets.walletAmount));
}

// Serves both the first order and a click on an expired QR code, as PlaceOrder allows Choosing and
// QrShown. The click is reported before the refusal is looked at, so a click without an amount is
// counted too. When PlaceOrder gives nothing, there is neither report nor message.
void WalletBuyUI::CreateOrder() {
    std::optional<std::variant<TopUpOrder, std::string>> placed = m_flow.PlaceOrder();
    if (!placed)
        return;
    Json::Value report(Json::objectValue);
    report["payMode"] = m_flow.PayModeReportName();
    report["amount"] = YuanForReport(m_flow.Amount());
    util::Report::instance().ReportStatInfo("mywalletpage_paybtn_click", base::WriteJson(report));
    if (const auto* refusal = std::get_if<std::string>(&*placed))
        return void(ShowMsgBox(Window(), *refusal));
    ShowWaiting(true);
    api::RequestPayGateway(std::get<TopUpOrder>(*placed)).Send(m_course, [this](const Reply<PayChargeInfo>& reply) {
        OnOrder(reply);
    });
}

void WalletBuyUI::OnOrder(const Reply<PayChargeInfo>& reply) {
    ShowWaiting(false);
    std::optional<PayChargeInfo> order;
    if (reply.Ok()) {
        order = reply.value;
        // The order's time is the service's, which its reply carries beside the response.
        if (order->times <= 0)
            order->times = ServiceTime(reply).value_or(CommonUtil::GetTimeStampMs());
    }
    // Called for a failed reply too, with no order, so that the flow stops waiting and the user
    // can order again.
    const PayFlow::OrderAction action = m_flow.TakeOrder(order);
    if (!reply.Ok()) {
        TS_LOG_ERROR("order: %s", reply.message.c_str());
        if (!reply.IsForPage())
            ShowMsgBox(Window(), reply.message.empty() ? std::string("下单失败，请稍后重试") : reply.message);
        return;
    }
    if (const auto* qr = std::get_if<PayFlow::ShowQr>(&action))
        return ShowQrCode(qr->url);
    if (const auto* browser = std::get_if<PayFlow::OpenBrowser>(&action)) {
        // Querying begins only if the browser opened. Otherwise the flow keeps its state, and the
        // buy button can place a new order.
        if (!OpenPayTransferPage(browser->form)) {
            TS_LOG_ERROR("open browser fail");
            return;
        }
        BeginQuerying();
    }
}

void WalletBuyUI::ShowQrCode(const std::string& url) {
    ShowLayout("code_pay_layout");
    Find("qrcode_timeout_layout")->SetVisible(false);
    Find("qrcode_time_layout")->SetVisible(true);
    // A renewed code gets the full time again, whatever was left of the old one.
    m_countdown.Restart();
    Find("qrcode_time_label")->SetText(base::Format("%d秒", m_countdown.Left()));
    const size_t mode = m_flow.SelectedPayMode();
    // -1 stands for no selected mode; no entry of the table has it, so the hint keeps its text.
    if (const PayTypeLook* look = LookOf(mode < m_flow.PayModes().size() ? m_flow.PayModes()[mode].payType : -1))
        Find("qr_hint_label")->SetText(look->hint);
    ui::CControlUI* button = Find("qr_code_btn");
    // The button is both the picture of the code and the way to a new one. It stays disabled until
    // the countdown ends, so that a click on a running code places no second order.
    button->SetEnabled(false);
    button->SetBkImage(m_qr.Show(url, kQrModulePixels));
    button->Invalidate();
    ::SetTimer(Window(), kQrTimer, static_cast<UINT>(kTick.count()), nullptr);
}

bool WalletBuyUI::OpenPayTransferPage(const std::string& form) const {
    const std::string link = CommonDataHelper::GetPayTransferUrl(form);
    return !link.empty() && base::OpenLink(link);
}

void WalletBuyUI::MesssageHandle(UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    if (message == WM_TIMER && wParam == kQrTimer)
        OnQrCodeTimer();
}

// Runs once per tick. On expiry it changes the page only: m_flow stays in QrShown with its order
// id, so the user can still report the payment as done, or click the code for a new order.
void WalletBuyUI::OnQrCodeTimer() {
    const bool expired = m_countdown.Tick();
    Find("qrcode_time_label")->SetText(base::Format("%d秒", m_countdown.Left()));
    if (!expired)
        return;
    StopQrTimer();
    Find("qrcode_timeout_layout")->SetVisible(true);
    Find("qrcode_time_layout")->SetVisible(false);
    Find("qr_code_btn")->SetEnabled(true);
}

void WalletBuyUI::StopQrTimer() {
    if (const HWND window = Window())
        ::KillTimer(window, kQrTimer);
}

void WalletBuyUI::BeginQuerying() {
    m_flow.BeginQuerying();
    // The flow refuses while it has no order id; the page then stays as it is.
    if (!m_flow.Polling())
        return;
    // Otherwise the countdown would go on behind the status layout.
    StopQrTimer();
    ShowPayStatus(false);
    m_poller.Poll(m_flow.OrderId(), m_course.Token(), [this](const Reply<OrderPayStatus>& reply) { OnStatus(reply); });
}

// Asks once by hand, beside the poller's regular questions. Both answers meet in OnStatus.
void WalletBuyUI::QueryOrder() {
    if (!m_flow.Polling())
        return;
    ShowWaiting(true);
    api::RequestOrderQuery(m_flow.OrderId())
        .Send(m_course, [this, asked = m_flow.OrderId()](const Reply<OrderPayStatus>& reply) {
            ShowWaiting(false);
            // The reply is const, so a copy takes the id that was asked about; TakeStatus drops a
            // status whose id is not the current order's.
            Reply<OrderPayStatus> named = reply;
            named.value.AboutOrder(asked);
            OnStatus(named);
        });
}

void WalletBuyUI::OnStatus(const Reply<OrderPayStatus>& reply) {
    // A failed question is ignored and the poller asks again. Once one status has ended the order,
    // TakeStatus returns false for any other, so the outcome is shown and reported once even if
    // the poller and QueryOrder both bring it.
    if (!reply.Ok() || !m_flow.TakeStatus(reply.value))
        return;
    m_poller.Stop();
    ShowPayStatus(true);
    if (m_flow.State() != WalletPayState::Paid)
        return;
    util::Report::instance().ReportStatInfo("walletchargepage_show");
    // The payment has changed the balance, so the assets are fetched anew; if that fails, the old
    // figure stays.
    api::RequestFindUserAssets().Send(m_course, [this](const Reply<UserAssets>& assets) {
        if (assets.Ok())
            ShowBalance();
    });
}

void WalletBuyUI::ShowPayStatus(bool finished) {
    ShowLayout("status_pay_layout");
    const WalletPayState state = m_flow.State();
    // The state counts only when finished is true; anything but Paid then shows as failed.
    const char* picture = !finished                       ? "Wallet/pay_waitting.png"
                          : state == WalletPayState::Paid ? "Wallet/pay_finished.png"
                                                          : "Wallet/pay_failed.png";
    Find("pay_status")->SetBkImage(picture);
    Find("status_pay_label")->SetText(!finished ? "等待支付" : state == WalletPayState::Paid ? "支付成功" : "支付失败");
    Find("order_label")->SetText(m_flow.OrderId());
    Find("buy_money_label")->SetText(FenText(m_flow.Amount()) + "元");
    Find("buy_time_label")->SetText(util::time::FormatTime(m_flow.OrderTime(), "%Y/%m/%d %H:%M:%S"));
    Find("finished_pay_btn_layout")->SetVisible(finished);
    Find("wait_pay_btn_layout")->SetVisible(!finished);
}

void WalletBuyUI::ShowLayout(const char* name) {
    // Compared as text, since equal literals need not share an address. A name outside this list
    // would hide all three layouts.
    for (const char* layout : {"select_pay_layout", "code_pay_layout", "status_pay_layout"})
        Find(layout)->SetVisible(std::string_view(layout) == name);
}
