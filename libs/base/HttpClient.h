// Blocking HTTP and HTTPS transfers on libcurl. An object keeps its connections open between transfers and serves one
// worker thread at a time; never call it on the UI thread.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace base {

enum class HttpMethod { Get, Post, Put };

// One field of a multipart form. With a file name it is sent as a file.
struct HttpFormPart {
    std::string name{};
    std::string data{};
    std::string fileName{};
    std::string contentType{};
};

struct HttpCall {
    HttpMethod method = HttpMethod::Get;
    std::string url{};
    std::vector<std::pair<std::string, std::string>> headers{};
    // A POST sends the multipart form when it has parts, else the body (form-encoded unless a header says otherwise).
    // A PUT sends the body as it is.
    std::string body{};
    std::vector<HttpFormPart> form{};

    std::chrono::milliseconds timeout = std::chrono::seconds(60);
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(15);
    std::size_t maxBodyBytes = std::size_t{32} << 20;
    bool followRedirects = false;
    // libcurl silently sends again when a kept connection dies without an answer. A POST therefore gets a connection
    // of its own, unless this says that arriving twice does no harm.
    bool repeatable = false;
    // Trusted besides Windows' certificate store. Empty: the CA file of the current server environment.
    std::string caFile{};
    // Bytes per second at most for what is sent; 0 sends as fast as the line takes it.
    int64_t maxSendBytesPerSecond = 0;
    // Called on the sending thread while the request leaves, with the bytes sent and the request's size; false ends
    // the transfer as Aborted.
    std::function<bool(int64_t sent, int64_t total)> onSendProgress{};
    // Bytes per second at most for what arrives; 0 takes it as fast as it comes.
    int64_t maxReceiveBytesPerSecond = 0;
    // Asks for the body from this byte on ("Range: bytes=N-"); negative asks for the whole body without a range.
    int64_t rangeFrom = -1;
    // Called on the sending thread with each piece of the body as it arrives, which the reply then does not keep (nor
    // does maxBodyBytes bound it); false ends the transfer as Refused.
    std::function<bool(std::string_view piece)> onBody{};
};

enum class HttpError { None, Aborted, BadUrl, Unreachable, Untrusted, TimedOut, TooLarge, Refused, Broken };

struct HttpReply {
    HttpError error = HttpError::None;
    int curlCode = 0;
    std::string errorText{};
    // False only when the server cannot have seen the request, so that it is safe to repeat.
    bool sent = false;

    int status = 0;
    // Names in lower case; after redirects, those of the last reply.
    std::map<std::string, std::string> headers{};
    // Empty after an error, so that half a reply is never taken for a whole one.
    std::string body{};

    bool Ok() const { return error == HttpError::None && status == 200; }
    // Any case of the name; empty when the header is missing.
    std::string Header(const std::string& name) const;
};

class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // A stop request ends the transfer at once, whatever it is waiting for.
    [[nodiscard]] HttpReply Send(const HttpCall& call, const std::stop_token& stop = {});
    // Closes the connections that it keeps, as a worker does when it ends; the next Send opens new ones.
    void Close();

private:
    struct Connections;
    std::unique_ptr<Connections> m_connections;
};

} // namespace base
