// What the simulated shop keeps: activation codes, orders and its pay gateway, and the log of its web pages.
// The world's lock guards all of it (World::State).
#pragma once

#include "simulator/service/World.h"

#include <httplib.h>

namespace sim {

// The states of an order as the service names them.
constexpr int kOrderPaid = 24;
constexpr int kOrderFailed = 1;
constexpr int kOrderWaiting = 0;
// Orders of speed-up packages; all others are of devices.
constexpr int kSpeedBizType = 9;

struct ActivationCode {
    // 1 adds a device, 2 renews one.
    int activationType = 1;
    int days = 30;
    std::string padGrade = "1";
    bool used = false;

    void Fields(auto& field) {
        field("activationType", activationType);
        field("days", days);
        field("padGrade", padGrade);
        field("used", used);
    }
};

struct Shop {
    std::map<std::string, ActivationCode> codes;
    // Each as the service sends it, with its owner's "userId", its "bizType" and what paying it does.
    std::vector<Json::Value> orders;
    int64_t lastOrderNumber = 0;
    // {"page", "event": "load", "made" or "received", "name", "argument"}, oldest first.
    Json::Value pageLog{Json::arrayValue};
    // By page: the calls that a test has the page make, as if the user had clicked.
    std::map<std::string, std::deque<Json::Value>> clicks;

    Json::Value* FindOrder(const std::string& orderId);
    // A new order of the user, waiting to be paid unless `order` says otherwise.
    Json::Value& AddOrder(int64_t userId, Json::Value order);
    // With "orderPayStatus" 1 or 2: pays the order, which adds or renews a device, or fails it.
    bool Settle(World& world, Json::Value& order, int payStatus);

    // Wallet top-ups: {"paymentId", "userId", "rechargeAmount", "payType", "orderPayStatus" (0 waiting, 1 paid,
    // 2 failed), "createTime"}, oldest first.
    std::vector<Json::Value> topUps;
    Json::Value* FindTopUp(const std::string& paymentId);
    // Pays or fails a waiting top-up; a paid one raises the wallet of the assets that every account is told of.
    bool SettleTopUp(World& world, Json::Value& topUp, int payStatus);
};

class Service;

// /sim/codes, /sim/orders and /sim/pages (docs/simulator.md).
void AddShopSteering(httplib::Server& server, Service& service);

} // namespace sim
