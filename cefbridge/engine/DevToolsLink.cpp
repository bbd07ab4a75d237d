/*
 * Speaks the DevTools protocol as a WebSocket client on the loopback address. Connect opens the
 * socket and queues the upgrade request, Send appends a frame for its command to the same buffer,
 * and Pump sends, reads once and hands the whole messages to Dispatch. There a reply finds its
 * handler in m_awaited by the command's number, and the rest are events. Call waits by pumping in
 * PumpUntil, so handlers of earlier commands may run before it returns.
 */
#include "cefbridge/engine/DevToolsLink.h"

#include "base/Files.h"
#include "base/Threads.h"

namespace engine {
namespace {

constexpr std::chrono::seconds kUpgradeLimit{10};
constexpr std::chrono::seconds kCloseLimit{5};
constexpr std::chrono::seconds kCallLimit{10};
constexpr size_t kReadSize = size_t{256} << 10;

// The key only tells a WebSocket server from a cache; it is no secret.
constexpr char kUpgrade[] = "GET %s HTTP/1.1\r\nHost: 127.0.0.1:%d\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                            "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: VGVzc2FydW5lQnJpZGdlIQ==\r\n\r\n";

} // namespace

std::unique_ptr<DevToolsLink> DevToolsLink::Connect(const std::string& portFile) {
    // The second line is a path that is new for each run, so another program that has the port by now refuses it.
    const auto lines = util::StringU::Split(base::ReadFileBytes(portFile).value_or(""), "\r\n");
    const auto port = lines.size() == 2 ? base::ParseNumber<uint16_t>(lines[0]) : std::nullopt;
    if (!port)
        return nullptr;

    net::Socket socket = net::Socket::OpenTcp(AF_INET);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(*port)};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (!socket || connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return nullptr;
    socket.SetOption(IPPROTO_TCP, TCP_NODELAY, 1);

    auto link = std::make_unique<DevToolsLink>(std::move(socket), *port);
    link->m_unsent = base::Format(kUpgrade, lines[1].c_str(), *port);
    return link->PumpUntil([&] { return link->m_reader.IsOpen(); }, kUpgradeLimit) ? std::move(link) : nullptr;
}

DevToolsLink::DevToolsLink(net::Socket socket, uint16_t port)
    : m_socket(std::move(socket)), m_signal(m_socket.Watch(FD_READ | FD_WRITE | FD_CLOSE)), m_port(port) {}

void DevToolsLink::Send(const std::string& session, const char* method, Json::Value params, OnReply onReply) {
    Json::Value command = base::JsonObject({{"id", ++m_lastId}, {"method", method}});
    if (!params.isNull())
        command["params"] = std::move(params);
    if (!session.empty())
        command["sessionId"] = session;
    if (onReply)
        m_awaited.emplace(m_lastId, std::move(onReply));
    m_unsent += EncodeTextFrame(base::WriteJson(command));
    Flush();
}

Json::Value DevToolsLink::Call(const char* method, Json::Value params) {
    std::optional<Json::Value> result;
    // The handler writes to a local of this call, so its entry must not outlive the call; hence
    // the erase after a timeout.
    Send({}, method, std::move(params), [&result](const Json::Value& reply) { result = reply; });
    const int id = m_lastId;
    if (PumpUntil([&] { return result.has_value(); }, kCallLimit))
        return *result;
    // A late reply finds nothing that waits for it.
    m_awaited.erase(id);
    return Json::Value();
}

// What the socket does not take now stays at the front of m_unsent for the next Pump. Of 1000
// bytes with 600 taken, the last 400 remain and are tried at once.
void DevToolsLink::Flush() {
    while (!m_unsent.empty()) {
        const int sent = send(m_socket.get(), m_unsent.data(), static_cast<int>(m_unsent.size()), 0);
        if (sent <= 0)
            return;
        m_unsent.erase(0, static_cast<size_t>(sent));
    }
}

bool DevToolsLink::Pump(const OnEvent& onEvent) {
    m_socket.TakeEvents(Signal());
    Flush();
    std::string bytes(kReadSize, '\0');
    const int count = recv(m_socket.get(), bytes.data(), static_cast<int>(bytes.size()), 0);
    // Zero means that the other side has closed the connection. Of the errors, only WSAEWOULDBLOCK
    // leaves it usable: there is just nothing to read yet.
    if (count <= 0)
        return count < 0 && WSAGetLastError() == WSAEWOULDBLOCK;

    m_reader.Feed(std::string_view(bytes).substr(0, static_cast<size_t>(count)));
    while (const auto text = m_reader.Next())
        base::RunTask([&] { Dispatch(*text, onEvent); });
    // One read at a time, so that input gets its turn between the frames of a busy page.
    SetEvent(Signal());
    return !m_reader.HasEnded();
}

void DevToolsLink::Dispatch(const std::string& text, const OnEvent& onEvent) {
    const DevToolsMessage message = ReadDevToolsMessage(text);
    // The entry leaves the map before its handler runs, so the handler may send further commands,
    // which add entries.
    if (const auto awaited = m_awaited.extract(message.replyTo))
        return awaited.mapped()(message.result);
    if (onEvent && !message.method.empty())
        onEvent({message.session, message.method, message.params});
}

bool DevToolsLink::PumpUntil(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (Pump({}) && !done()) {
        // Rounded up, since 0.4 ms cut down to 0 would end the wait early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        WaitForSingleObject(Signal(), static_cast<DWORD>(left.count()));
    }
    // Asked once more, as the last read may have brought the reply together with the end of the
    // connection.
    return done();
}

void DevToolsLink::CloseBrowser() {
    m_awaited.clear();
    Send({}, "Browser.close");
    // The condition never holds, so this ends when the connection does or after the limit. The
    // cleared handlers cannot run meanwhile.
    PumpUntil([] { return false; }, kCloseLimit);
}

} // namespace engine
