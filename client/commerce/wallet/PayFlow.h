// The course of one wallet top-up, from choosing an amount to the paid or failed order, as plain state: which reply
// it takes in which state, and what the page should do next. Money in fen. UI thread, without Win32.
#pragma once

#include "service/api/Wallet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

enum class WalletPayState { Choosing = 0, QrShown = 1, Querying = 2, Failed = 3, Paid = 5 };

class PayFlow {
public:
    // The last offer is always the amount that the user types.
    static constexpr int kFreeGoodsId = 0;
    // Yuan: a typed amount has at most this many digits.
    static constexpr int kFreeAmountDigits = 8;

    struct ShowQr {
        std::string url;
    };
    struct OpenBrowser {
        std::string form;
    };
    struct NoOrderAction {};
    using OrderAction = std::variant<NoOrderAction, ShowQr, OpenBrowser>;

    // Back to choosing, with both lists empty.
    void Reset();

    // True when the offers were taken; the pay modes are asked for next in either case, while choosing.
    bool TakeGoods(std::vector<WalletGoodsItem> goods);
    bool TakePayModes(std::vector<PayModeItem> modes);

    // False when nothing changed.
    bool SelectPrice(size_t index);
    bool SelectPayMode(size_t index);
    // The digits that the user typed, in yuan: selects the typed amount. Beyond the limit the digits are cut.
    void SetFreeAmount(std::string_view digits);

    // The order to send, or the text that refuses it. Nothing while no pay mode is known, or while an order is
    // already being asked for.
    std::optional<std::variant<TopUpOrder, std::string>> PlaceOrder();
    // The reply to the order, or its failure (none).
    OrderAction TakeOrder(const std::optional<PayChargeInfo>& order);
    // The user has opened the payment page or says the QR payment is done.
    void BeginQuerying();
    // True when the order has ended, paid or failed. Another order's status is dropped.
    bool TakeStatus(const OrderPayStatus& status);

    WalletPayState State() const { return m_state; }
    bool Polling() const { return m_state == WalletPayState::Querying; }
    const std::vector<WalletGoodsItem>& Goods() const { return m_goods; }
    const std::vector<PayModeItem>& PayModes() const { return m_modes; }
    size_t SelectedPrice() const { return m_price; }
    size_t SelectedPayMode() const { return m_mode; }
    int64_t Amount() const { return m_amount; }
    const std::string& OrderId() const { return m_orderId; }
    int64_t OrderTime() const { return m_orderTime; }
    // The name that the statistics give the selected pay mode; empty for one they do not know.
    std::string PayModeReportName() const;

private:
    bool IsFreeSelected() const;

    WalletPayState m_state = WalletPayState::Choosing;
    std::vector<WalletGoodsItem> m_goods;
    std::vector<PayModeItem> m_modes;
    size_t m_price = 0;
    size_t m_mode = 0;
    int64_t m_amount = 0;
    // Typed, in fen; kept while another offer is selected.
    int64_t m_freeAmount = 0;
    bool m_awaitingOrder = false;
    std::string m_orderId;
    int64_t m_orderTime = 0;
};

// "12.00" from 1200 fen; "-10.50" from -1050.
std::string FenText(int64_t fen);
