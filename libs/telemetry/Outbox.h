// A bounded queue with the thread that delivers it in order and tries again after a failure. Any thread.
#pragma once

#include "base/Guarded.h"
#include "base/HttpClient.h"

#include <json/value.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace telemetry {

// What one request carries: either the content itself or the file in which it waits.
struct Parcel {
    Json::Value content{};
    std::string file{};
};

class Outbox {
public:
    struct Policy {
        const char* threadName;
        std::size_t capacity; // beyond it the oldest parcel is dropped
        int maxAttempts;
        std::chrono::milliseconds retryDelay;
        // A push after the stop is refused, rather than start the thread again.
        bool closesAtStop = false;
    };
    // Runs on the outbox's thread. False asks for another attempt.
    using Courier = std::function<bool(const Parcel&, base::HttpClient&, const std::stop_token&)>;

    Outbox(Policy policy, Courier courier) : m_policy(policy), m_courier(std::move(courier)) {}

    // Starts the thread when it is not running. Hands the parcel back when the stop has closed the outbox.
    std::optional<Parcel> Push(Parcel parcel);
    // Aborts the running transfer, joins the thread and hands back what was not delivered.
    std::deque<Parcel> Stop();

private:
    void Run(const std::stop_token& stop);
    std::optional<Parcel> Take(const std::stop_token& stop);
    // False when a stop came first.
    bool Deliver(const Parcel& parcel, base::HttpClient& http, const std::stop_token& stop);

    const Policy m_policy;
    const Courier m_courier;
    base::Guarded<std::deque<Parcel>> m_queue;
    std::condition_variable_any m_pushed;
    struct Worker {
        std::jthread thread;
        bool closed = false;
    };
    base::Guarded<Worker> m_worker;
};

// Telemetry is plain JSON, unsigned, and harmless when it arrives twice.
base::HttpCall JsonPost(std::string url, std::string body);

} // namespace telemetry
