/*
 * Runs one top-up as a state machine: each call first checks m_state and drops what does not fit
 * it. TakeGoods and TakePayModes fill the lists, the Select methods and SetFreeAmount keep
 * m_amount in step with the choice, PlaceOrder raises m_awaitingOrder and TakeOrder lowers it
 * again. BeginQuerying then opens the way for TakeStatus, which moves the order to Paid or Failed.
 */
#include "commerce/wallet/PayFlow.h"

#include "base/Text.h"

#include <array>

namespace {

struct PayTypeName {
    int payType;
    const char* name;
};

constexpr std::array kPayTypeNames{PayTypeName{0, "ALIPAY_WAP"}, PayTypeName{1, "UNIONPAY_PAY_WAP"},
                                   PayTypeName{2, "TENPAY_WAP"}, PayTypeName{5, "BAIDU_PAY_WAP"}};

constexpr int64_t kFenPerYuan = 100;

} // namespace

std::string FenText(int64_t fen) {
    // Unsigned, since the lowest value has no positive counterpart.
    const uint64_t whole = fen < 0 ? 0 - static_cast<uint64_t>(fen) : static_cast<uint64_t>(fen);
    constexpr auto kPerYuan = static_cast<uint64_t>(kFenPerYuan);
    // The sign is printed apart from the digits, because the whole yuan of a small debt are 0: -5
    // fen gives "-0.05".
    return base::Format("%s%llu.%02llu", fen < 0 ? "-" : "", static_cast<unsigned long long>(whole / kPerYuan),
                        static_cast<unsigned long long>(whole % kPerYuan));
}

void PayFlow::Reset() {
    *this = PayFlow();
}

bool PayFlow::TakeGoods(std::vector<WalletGoodsItem> goods) {
    if (m_state != WalletPayState::Choosing)
        return false;
    if (m_goods.empty()) {
        m_goods = std::move(goods);
        // The typed amount goes last, where IsFreeSelected looks for it. If the service offers
        // nothing, it is entry 0 and thus selected from the start.
        m_goods.push_back({.goodsId = kFreeGoodsId, .goodsPrice = 0, .goodsName = "自定义", .goodsPriceShow = "0"});
        m_price = 0;
        m_amount = IsFreeSelected() ? m_freeAmount : m_goods[0].goodsPrice;
    }
    return true;
}

bool PayFlow::TakePayModes(std::vector<PayModeItem> modes) {
    if (m_state != WalletPayState::Choosing)
        return false;
    if (m_modes.empty())
        m_modes = std::move(modes);
    return true;
}

bool PayFlow::SelectPrice(size_t index) {
    if (index >= m_goods.size() || index == m_price)
        return false;
    m_price = index;
    m_amount = IsFreeSelected() ? m_freeAmount : m_goods[index].goodsPrice;
    return true;
}

bool PayFlow::SelectPayMode(size_t index) {
    if (index >= m_modes.size() || index == m_mode)
        return false;
    m_mode = index;
    return true;
}

void PayFlow::SetFreeAmount(std::string_view digits) {
    int64_t yuan = 0;
    int taken = 0;
    for (const char digit : digits) {
        // Other characters are skipped, not refused: "1a2" is 12 yuan, kept as 1200 fen. Eight
        // digits stay far below the int64_t limit.
        if (digit < '0' || digit > '9' || taken == kFreeAmountDigits)
            continue;
        yuan = yuan * 10 + (digit - '0');
        ++taken;
    }
    m_freeAmount = yuan * kFenPerYuan;
    if (!m_goods.empty())
        m_price = m_goods.size() - 1;
    m_amount = m_freeAmount;
}

bool PayFlow::IsFreeSelected() const {
    return m_goods.empty() || m_price + 1 == m_goods.size();
}

std::optional<std::variant<TopUpOrder, std::string>> PayFlow::PlaceOrder() {
    if (m_modes.empty() || m_awaitingOrder ||
        (m_state != WalletPayState::Choosing && m_state != WalletPayState::QrShown))
        return std::nullopt;
    if (m_amount <= 0)
        return std::string("请选择充值金额");
    // Blocks a second order until TakeOrder has run, so every reply must be handed there, failures
    // too.
    m_awaitingOrder = true;
    TopUpOrder order{.amount = m_amount, .payModeCode = m_modes[m_mode].payModeCode};
    // A typed amount leaves goodsId at its default; the amount alone describes the order.
    if (!IsFreeSelected())
        order.goodsId = m_goods[m_price].goodsId;
    return order;
}

PayFlow::OrderAction PayFlow::TakeOrder(const std::optional<PayChargeInfo>& order) {
    // The exchange comes first so that the flag falls whatever the outcome; otherwise a failed
    // order would block every later one.
    if (!std::exchange(m_awaitingOrder, false) ||
        (m_state != WalletPayState::Choosing && m_state != WalletPayState::QrShown) || !order)
        return NoOrderAction{};
    m_orderId = order->paymentId;
    m_orderTime = order->times;
    // A form leaves the state as it is; querying starts once the caller has opened the browser and
    // calls BeginQuerying.
    if (!order->form.empty())
        return OpenBrowser{order->form};
    m_state = WalletPayState::QrShown;
    return ShowQr{order->codeUrl};
}

void PayFlow::BeginQuerying() {
    if (!m_orderId.empty())
        m_state = WalletPayState::Querying;
}

bool PayFlow::TakeStatus(const OrderPayStatus& status) {
    if (m_state != WalletPayState::Querying || status.orderId != m_orderId)
        return false;
    // Codes other than 1 and 2 leave the order in Querying, so the result is false and polling
    // goes on.
    if (status.orderPayStatus == 1)
        m_state = WalletPayState::Paid;
    else if (status.orderPayStatus == 2)
        m_state = WalletPayState::Failed;
    return !Polling();
}

std::string PayFlow::PayModeReportName() const {
    if (m_mode >= m_modes.size())
        return {};
    for (const PayTypeName& known : kPayTypeNames) {
        if (known.payType == m_modes[m_mode].payType)
            return known.name;
    }
    return {};
}
