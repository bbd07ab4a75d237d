// The simulated service by area. Each has a file that holds its handlers and ends with their routes.
#pragma once

#include "simulator/service/Call.h"

namespace sim {

Routes AccountRoutes();
Routes AdvertRoutes();
Routes HomeRoutes();
Routes KefuRoutes();
Routes LocationRoutes();
Routes LoginRoutes();
Routes NewDeviceRoutes();
Routes NoticeRoutes();
Routes PadCommandRoutes();
Routes PadRoutes();
Routes PlayRoutes();
Routes ScreenshotRoutes();
Routes ShopRoutes();
Routes StartupRoutes();

// clang-format off
inline constexpr std::array kAreas{
    AccountRoutes,
    AdvertRoutes,
    HomeRoutes,
    KefuRoutes,
    LocationRoutes,
    LoginRoutes,
    NewDeviceRoutes,
    NoticeRoutes,
    PadCommandRoutes,
    PadRoutes,
    PlayRoutes,
    ScreenshotRoutes,
    ShopRoutes,
    StartupRoutes,
};
// clang-format on

bool IsPhoneNumber(const std::string& text);
// Puts the calling computer on the account's list.
void NoteLoginMachine(Call& call, const Account& account);

// For a request that only has to be noted.
inline Answer Accept(Call&) {
    return Answer::Ok();
}

inline Answer NoSuchDevice() {
    return Answer::Error(1106001, "云手机不存在");
}

// An array with one element for each device.
Json::Value ListOf(const std::vector<Device*>& devices, auto describe) {
    Json::Value list(Json::arrayValue);
    for (Device* device : devices)
        list.append(describe(*device));
    return list;
}

// An object with just these members of the record.
inline Json::Value Pick(const Device& device, std::initializer_list<const char*> names) {
    Json::Value picked(Json::objectValue);
    for (const char* name : names)
        picked[name] = device[name];
    return picked;
}

} // namespace sim
