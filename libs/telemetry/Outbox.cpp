#include "telemetry/Outbox.h"

#include "base/Threads.h"

namespace telemetry {

std::optional<Parcel> Outbox::Push(Parcel parcel) {
    const auto worker = m_worker.Lock();
    if (worker->closed)
        return parcel;
    {
        const auto queue = m_queue.Lock();
        if (queue->size() >= m_policy.capacity)
            queue->pop_front();
        queue->push_back(std::move(parcel));
    }
    m_pushed.notify_one();
    if (!worker->thread.joinable())
        worker->thread = base::StartThread(m_policy.threadName, [this](const std::stop_token& stop) { Run(stop); });
    return std::nullopt;
}

std::deque<Parcel> Outbox::Stop() {
    const auto worker = m_worker.Lock();
    worker->thread = std::jthread();
    worker->closed = m_policy.closesAtStop;
    return m_queue.Exchange({});
}

void Outbox::Run(const std::stop_token& stop) {
    base::HttpClient http;
    while (std::optional<Parcel> parcel = Take(stop)) {
        if (!Deliver(*parcel, http, stop))
            m_queue.Lock()->push_front(std::move(*parcel));
    }
}

std::optional<Parcel> Outbox::Take(const std::stop_token& stop) {
    auto queue = m_queue.Lock();
    m_pushed.wait(queue.Lock(), stop, [&] { return !queue->empty(); });
    if (stop.stop_requested())
        return std::nullopt;
    Parcel parcel = std::move(queue->front());
    queue->pop_front();
    return parcel;
}

bool Outbox::Deliver(const Parcel& parcel, base::HttpClient& http, const std::stop_token& stop) {
    for (int attempt = 1; !stop.stop_requested(); ++attempt) {
        if (m_courier(parcel, http, stop) || attempt == m_policy.maxAttempts)
            return true;
        base::SleepFor(stop, m_policy.retryDelay);
    }
    return false;
}

base::HttpCall JsonPost(std::string url, std::string body) {
    return {.method = base::HttpMethod::Post,
            .url = std::move(url),
            .headers = {{"Content-Type", "application/json"}},
            .body = std::move(body),
            .timeout = std::chrono::seconds(30),
            .maxBodyBytes = std::size_t{1} << 20,
            .repeatable = true};
}

} // namespace telemetry
