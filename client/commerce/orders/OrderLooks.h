// How an order and its items read and look in every list of orders. Plain functions, no Win32. Any thread.
#pragma once

#include <cstdint>
#include <string>

namespace orders {

// Cents as yuan with two decimals: 1990 is "19.90".
std::string Money(int64_t cents);
// Milliseconds since 1970 in China time, whatever the computer's zone: 0 is "1970/01/01 08:00:00".
std::string OrderTime(int64_t milliseconds);

// The state images: of a device order or a device item, empty in a state that is neither bought nor failed, such as
// waiting to be paid; and of a speed-up order or item.
const char* DeviceStateImage(int orderStatus);
const char* SpeedStateImage(int orderStatus);

} // namespace orders
