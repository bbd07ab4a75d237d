// The connection to a browser's DevTools port: commands, their replies, and events. One thread at a time.
#pragma once

#include "cefbridge/engine/PageEvents.h"
#include "cefbridge/engine/WebSocketCodec.h"
#include "stream/net/Socket.h"

#include <functional>

namespace engine {

class DevToolsLink {
public:
    // The result is null when the command failed.
    using OnReply = std::function<void(const Json::Value& result)>;
    using OnEvent = std::function<void(const DevToolsEvent&)>;

    // To the browser that has written this "DevToolsActivePort" file. Null when it does not answer.
    static std::unique_ptr<DevToolsLink> Connect(const std::string& portFile);

    DevToolsLink(net::Socket socket, uint16_t port);

    uint16_t Port() const { return m_port; }
    // Set when Pump has something to do.
    HANDLE Signal() const { return m_signal.get(); }
    void Send(const std::string& session, const char* method, Json::Value params = {}, OnReply onReply = {});
    // Sends a command to the browser itself and waits a few seconds at most for its result, which is null when the
    // command failed or was not answered in time. Events that come meanwhile are dropped, so it suits the set-up
    // before any page is attached.
    Json::Value Call(const char* method, Json::Value params = {});
    // Sends and receives what it can without waiting. False once the connection has ended.
    bool Pump(const OnEvent& onEvent);
    // Waits a few seconds at most for the browser to go.
    void CloseBrowser();

private:
    bool PumpUntil(const std::function<bool()>& done, std::chrono::seconds limit);
    void Flush();
    void Dispatch(const std::string& text, const OnEvent& onEvent);

    const net::Socket m_socket;
    const base::UniqueHandle m_signal;
    const uint16_t m_port;
    WebSocketReader m_reader;
    std::string m_unsent;
    std::map<int, OnReply> m_awaited;
    int m_lastId = 0;
};

} // namespace engine
