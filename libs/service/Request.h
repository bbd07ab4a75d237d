// A service request whose reply is a T. The builders under api/ make one; the caller says how it is sent. Any thread.
//
//     api::RequestAuthCode(name).Send(m_lifetime, [this](const Reply<AutoCodeInfo>& reply) {
//         if (!reply.Ok())
//             return ShowError(reply.message);
//         LogIn(reply->signKey);
//     });
#pragma once

#include "base/Json.h"
#include "service/OperationData.h"
#include "service/ServiceDataManage.h"

#include <ranges>

// The reply of a request that only succeeds or fails.
struct NoData {};

// The reply of a request that is answered with a file.
struct Picture {
    std::string bytes;
};

template <class T = NoData>
struct Reply : ServiceResult {
    // The typed view of a record, also of one that arrived as WM_PC_SERVICE_RESULT.
    explicit Reply(const OPERATION_DATA& record) : ServiceResult(record) {
        if (const T* parsed = record.result.TryCast<T>())
            value = *parsed;
    }

    const T* operator->() const { return &value; }

    // Empty unless the request succeeded.
    T value{};
};

template <class T = NoData>
class [[nodiscard]] Request {
public:
    // "response" is read through T's field list. A T with IsValid() can refuse a reply that lacks what it needs,
    // and one with `static std::optional<T> Parse(const Json::Value& response)` reads it by itself.
    explicit Request(const Endpoint& endpoint) : m_record(endpoint) {
        m_record.rawReply = std::same_as<T, Picture>;
        m_record.parse = &Read;
    }

    Request& Param(std::string key, std::string value) {
        m_record.AddParam(std::move(key), std::move(value));
        return *this;
    }
    Request& Param(std::string key, int64_t value) { return Param(std::move(key), std::to_string(value)); }

    // Texts or numbers, joined with commas. An empty list fails the request.
    Request& ListParam(std::string key, const std::ranges::range auto& values) {
        std::string joined;
        for (const auto& value : values) {
            if constexpr (requires { std::to_string(value); })
                joined += std::to_string(value);
            else
                joined += value;
            joined += ',';
        }
        if (!joined.empty())
            joined.pop_back();
        return Require(!joined.empty()).Param(std::move(key), joined);
    }

    // Otherwise nothing is sent, and the request fails with kNotSendable and the text, or the usual one.
    Request& Require(bool condition, std::string refusal = {}) {
        if (!condition && m_record.Ok())
            m_record.Fail(result_code::kNotSendable, std::move(refusal));
        return *this;
    }

    // For a multipart form: a file after the parameters.
    Request& File(std::string name, std::string bytes, std::string fileName) {
        m_record.files.push_back({std::move(name), std::move(bytes), std::move(fileName), "application/octet-stream"});
        return *this;
    }

    Request& JsonBody(Json::Value body) { return Set(m_record.jsonBody, std::move(body)); }
    Request& Url(std::string url) { return Set(m_record.url, std::move(url)); }
    Request& Timeout(std::chrono::milliseconds limit) { return Set(m_record.timeout, limit); }
    Request& OnPool(ServicePool pool) { return Set(m_pool, pool); }
    Request& Tag(std::string tag) { return Set(m_record.tag, std::move(tag)); }
    Request& AlsoPageCodes() { return Set(m_record.ownerWantsPageCodes, true); }
    Request& LogsIn() { return Set(m_record.logsIn, true); }

    // What a success does to the stores. Runs on the sending thread, and not for a session that has ended.
    Request& Store(std::function<void(const T&)> store) {
        m_record.store = [store = std::move(store)](const Any& result) { store(result.AnyCast<T>()); };
        return *this;
    }
    Request& WithoutStore() { return Set(m_record.store, nullptr); }

    // Sends in the background. The callback runs on the UI thread, unless the owner is gone by then.
    void Send(base::TaskOwner owner, std::function<void(const Reply<T>&)> onReply) const {
        OPERATION_DATA record = m_record;
        record.callbackOwner = std::move(owner);
        record.callback = [onReply = std::move(onReply)](OPERATION_DATA& done) { onReply(Reply<T>(done)); };
        Queue(std::move(record));
    }

    // Sends in the background, for the effect on the service and the stores alone.
    void Send() const { Queue(m_record); }

    // Sends in the background; the window receives the record as WM_PC_SERVICE_RESULT.
    void PostTo(HWND owner) const {
        OPERATION_DATA record = m_record;
        record.owner = owner;
        Queue(std::move(record));
    }

    // Sends and waits: for worker threads, and for start-up while there is no window.
    Reply<T> Run(const std::stop_token& stop = {}) const {
        OPERATION_DATA record = m_record;
        CServiceDataManage::instance().SyncReq(record, stop);
        return Reply<T>(record);
    }

private:
    static Any Read(const Json::Value& response) {
        T value{};
        if constexpr (std::same_as<T, Picture>) {
            value.bytes = response.asString();
        } else if constexpr (requires { T::Parse(response); }) {
            std::optional<T> parsed = T::Parse(response);
            if (!parsed)
                return {};
            value = std::move(*parsed);
        } else if constexpr (!std::same_as<T, NoData>) {
            if (!base::ReadJson(response, value))
                return {};
        }
        if constexpr (requires { value.IsValid(); }) {
            if (!value.IsValid())
                return {};
        }
        return value;
    }

    template <class Field, class Value>
    Request& Set(Field& field, Value value) {
        field = std::move(value);
        return *this;
    }

    void Queue(OPERATION_DATA record) const { CServiceDataManage::instance().AsyncReq(std::move(record), m_pool); }

    OPERATION_DATA m_record;
    ServicePool m_pool = ServicePool::General;
};
