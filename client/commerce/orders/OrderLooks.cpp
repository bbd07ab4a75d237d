#include "commerce/orders/OrderLooks.h"

#include "base/Text.h"
#include "base/Time.h"

#include <algorithm>
#include <array>

namespace orders {
namespace {

// The states in which a device was not bought.
constexpr std::array kDeviceFailures{1, 4, 6, 7, 8, 12, 14, 18, 19, 22, 25};
// Of a paid order, and of each of its items once the device or package is the user's.
constexpr int kPaid = 24;

} // namespace

std::string Money(int64_t cents) {
    return base::Format("%.2f", static_cast<double>(cents) / 100);
}

std::string OrderTime(int64_t milliseconds) {
    return util::time::FormatTime(milliseconds, "%Y/%m/%d %H:%M:%S");
}

const char* DeviceStateImage(int orderStatus) {
    if (orderStatus == kPaid)
        return "Order/buy_success.png";
    return std::ranges::count(kDeviceFailures, orderStatus) > 0 ? "Order/buy_failed.png" : "";
}

const char* SpeedStateImage(int orderStatus) {
    return orderStatus == kPaid ? "Order/order_success.png" : "Order/order_failed.png";
}

} // namespace orders
