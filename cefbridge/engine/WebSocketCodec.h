// The client's side of WebSocket framing. No socket and no Win32; any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string EncodeTextFrame(std::string_view text);

// Reads what a server sends, beginning with its answer to the upgrade request.
class WebSocketReader {
public:
    void Feed(std::string_view bytes) { m_bytes += bytes; }
    // The next whole message, if there is one.
    std::optional<std::string> Next();

    bool IsOpen() const { return m_state == State::Open; }
    // The server refused, closed, or sent what is no frame.
    bool HasEnded() const { return m_state == State::Ended; }

private:
    enum class State { Upgrading, Open, Ended };

    void ReadUpgrade();

    State m_state = State::Upgrading;
    std::string m_bytes;
    std::string m_fragments;
};

} // namespace engine
