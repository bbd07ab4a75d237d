// What the providers' pages and the service's logins share. With the world locked.
#pragma once

#include "simulator/service/World.h"

#include <set>

namespace sim {

constexpr int kOutsideRefused = 1102030;
constexpr char kOutsideRefusal[] = "用户拒绝了授权";

// The authorisation codes that are out. Each is good for one login, as "demo".
struct OutsideCodes : std::set<std::string> {};

inline const Account* RedeemOutsideCode(World& world, const std::string& code) {
    return world.State<OutsideCodes>().erase(code) ? world.FindAccount("demo") : nullptr;
}

// Opens a session, and gives what the reply of a login holds.
Json::Value OpenLogin(World& world, const Account& account);

} // namespace sim
