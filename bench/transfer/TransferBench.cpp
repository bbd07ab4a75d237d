// How fast a file goes up in one part, how fast its digests are taken before it does, and how fast a cloud-disk file
// comes down into a local file.
#include "base/Crypto.h"
#include "base/Encoding.h"
#include "base/FileFacts.h"
#include "base/Files.h"
#include "bench/Bench.h"
#include "service/HttpDownloadRequest.h"
#include "service/HttpUploadRequest.h"

#include <winsock2.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <thread>

namespace {

constexpr size_t kBytes = 100 * 1000 * 1000;
constexpr size_t kReadSize = 1 << 20;

// Listens on a free loopback port and hands the first connection to `serve` on a thread of its own.
class OneConnectionServer {
public:
    explicit OneConnectionServer(std::function<void(SOCKET client)> serve) : m_serve(std::move(serve)) {
        WSADATA data{};
        WSAStartup(MAKEWORD(2, 2), &data);
        m_listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in address{.sin_family = AF_INET};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        int length = sizeof address;
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        listen(m_listener, 1);
        m_thread = std::jthread([this] {
            const SOCKET client = accept(m_listener, nullptr, nullptr);
            m_serve(client);
            closesocket(client);
        });
    }
    ~OneConnectionServer() { closesocket(m_listener); }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

private:
    const std::function<void(SOCKET)> m_serve;
    SOCKET m_listener = INVALID_SOCKET;
    int m_port = 0;
    std::jthread m_thread;
};

// Takes one request whole and answers that the part completed the file. Reads in large pieces, so that what is
// measured is the sending side.
void TakeOnePart(SOCKET client) {
    std::string head;
    std::string buffer(kReadSize, '\0');
    size_t body = 0;
    size_t expected = SIZE_MAX;
    while (body < expected) {
        const int got = recv(client, buffer.data(), static_cast<int>(buffer.size()), 0);
        if (got <= 0)
            break;
        if (expected == SIZE_MAX) {
            head.append(buffer.data(), got);
            const size_t end = head.find("\r\n\r\n");
            if (end == std::string::npos)
                continue;
            const size_t field = head.find("Content-Length: ");
            expected = field == std::string::npos ? 0 : std::stoull(head.substr(field + 16));
            body = head.size() - end - 4;
        } else {
            body += got;
        }
    }
    const std::string reply = R"({"resultCode":0,"resultInfo":"done"})";
    const std::string answer =
        "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(reply.size()) +
        "\r\nConnection: close\r\n\r\n" + reply;
    send(client, answer.data(), static_cast<int>(answer.size()), 0);
}

// Answers one request with a body of kBytes, sent in large pieces, so that what is measured is the receiving side.
void SendOneFile(SOCKET client) {
    std::string head;
    std::string buffer(kReadSize, '\0');
    while (head.find("\r\n\r\n") == std::string::npos) {
        const int got = recv(client, buffer.data(), static_cast<int>(buffer.size()), 0);
        if (got <= 0)
            return;
        head.append(buffer.data(), got);
    }
    const std::string answer =
        "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " + std::to_string(kBytes) +
        "\r\nConnection: close\r\n\r\n";
    send(client, answer.data(), static_cast<int>(answer.size()), 0);
    const std::string piece(kReadSize, 'z');
    for (size_t sent = 0; sent < kBytes;) {
        const int went = send(client, piece.data(), static_cast<int>(std::min(piece.size(), kBytes - sent)), 0);
        if (went <= 0)
            break;
        sent += static_cast<size_t>(went);
    }
    shutdown(client, SD_SEND);
}

const bench::Measurement kDownload({{"download_100mb_ms", "ms", bench::AtMost(2000)}}, [] {
    wchar_t folder[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH, folder);
    const std::string path = W2U(folder) + "download_bench.bin.tessarune";
    const OneConnectionServer server(&SendOneFile);
    base::HttpClient http;
    HttpDownloadRequest request;
    const bench::Stopwatch watch;
    const HttpDownloadRequest::Result result =
        request.Download(http, server.Url("/pan/downloadFileSlice?md5=m"), path, 0, 0);
    const double ms = watch.Ms();
    const int64_t size = CommonUtil::GetFileSize(path);
    base::RemoveFile(path);
    if (result.code != 0 || size != static_cast<int64_t>(kBytes))
        throw std::runtime_error("the file did not arrive whole");
    return std::vector{ms};
});

const bench::Measurement kUpload({{"upload_100mb_ms", "ms", bench::AtMost(2000)}}, [] {
    const OneConnectionServer server(&TakeOnePart);
    base::HttpClient http;
    const upload::Form form{{"partNumber", "1"}, {"panFileData", std::string(kBytes, 'x'), "a.bin"}};
    HttpUploadRequest part({}, [] { return true; });
    const bench::Stopwatch watch;
    const HttpUploadRequest::Result result = part.UploadFile(http, server.Url("/pan/resumeUpload"), form, 0);
    if (result.code != 0 || !result.finished)
        throw std::runtime_error("the part was not taken");
    return std::vector{watch.Ms()};
});

const bench::Measurement kPrepare({{"prepare_100mb_ms", "ms", bench::AtMost(700)}}, [] {
    wchar_t folder[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH, folder);
    const std::string path = W2U(folder) + "prepare_bench.bin";
    std::ofstream(base::FsPath(path), std::ios::binary) << std::string(kBytes, 'y');
    const bench::Stopwatch watch;
    const bool read = !util::algorithm::CalcFileMD5(path).empty() && !util::algorithm::CalcFileSHA1(path).empty();
    const double ms = watch.Ms();
    base::RemoveFile(path);
    if (!read)
        throw std::runtime_error("the file could not be read");
    return std::vector{ms};
});

} // namespace
