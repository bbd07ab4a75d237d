// Performs one request on the calling thread: composes it, sends it, repeats it where that is safe, reads the reply.
#pragma once

#include "base/HttpClient.h"
#include "service/OperationData.h"
#include "service/ServiceWire.h"

#include <stop_token>

// Parameters travel as a query or a form.
class HttpRequest {
public:
    explicit HttpRequest(std::stop_token stop = {}) : m_stop(std::move(stop)) {}
    virtual ~HttpRequest() = default;

    // Returns the record's result code. On 0 the reply has been parsed and stored.
    int Req(OPERATION_DATA& record);

protected:
    // Lays out a signed request. `call.url` is the query, if any; false when the parameters cannot be signed.
    [[nodiscard]] virtual bool Compose(const OPERATION_DATA& record, ServiceParams params, base::HttpCall& call) const;

    // The parameters with their signature, encoded.
    static std::optional<std::string> SignedQuery(ServiceParams params);
    static std::optional<std::string> SealFor(const OPERATION_DATA& record, std::string_view plain,
                                              base::HttpCall& call);

private:
    void ExchangeWithKey(OPERATION_DATA& record) const;
    void Exchange(OPERATION_DATA& record) const;
    std::optional<base::HttpCall> MakeCall(const OPERATION_DATA& record) const;
    base::HttpReply Send(const OPERATION_DATA& record, base::HttpCall call) const;

    const std::stop_token m_stop;
};

// The body is the record's JSON document; the parameters travel in a header.
class HttpJsonRequest : public HttpRequest {
public:
    using HttpRequest::HttpRequest;

protected:
    bool Compose(const OPERATION_DATA& record, ServiceParams params, base::HttpCall& call) const override;
};
