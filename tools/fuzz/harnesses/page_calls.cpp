// A web page's calls into the client, on their whole way in: the browser's bytes on the DevTools connection (the
// answer to the upgrade, then frames, fed in pieces), each message's binding call, the page's call in it, and the
// location page's message that the call carries. Input that does not begin like a connection is one message on it,
// and also the location page's message alone. A message read must give coordinate texts that the page and the device
// read as finite numbers.
#include "Check.h"
#include "cefbridge/HostCalls.h"
#include "cefbridge/engine/PageEvents.h"
#include "cefbridge/engine/WebSocketCodec.h"
#include "tools/location/MapPage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

void ReadMapMessage(std::string_view argument) {
    const auto message = location::ReadPageMessage(argument);
    if (!message)
        return;
    for (const std::string* text : {&message->longitudeText, &message->latitudeText}) {
        char* end = nullptr;
        const double value = std::strtod(text->c_str(), &end);
        FUZZ_CHECK(end == text->c_str() + text->size() && std::isfinite(value));
    }
    (void)location::FavouriteRequestOf(*message);
    (void)location::ConfirmLookAfter(*message, {message->longitudeText, message->latitudeText});
}

// The bridge's own reading of a message, none of which may throw: the reply or event, a created context, a binding
// call's context and page message, and the page script's call or answer in that.
void ReadBridgeMessage(const std::string& text) {
    const engine::DevToolsMessage message = engine::ReadDevToolsMessage(text);
    (void)engine::ReadCreatedContext(message.params);
    const engine::BindingCall call = engine::ReadBindingCall(message.params);
    (void)cefBridge::ReadPageAnswer(call.message);
    if (const auto hostCall = cefBridge::ReadHostCall(call.message))
        ReadMapMessage(hostCall->json);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!bytes.starts_with("HTTP/")) {
        ReadBridgeMessage(std::string(bytes));
        ReadMapMessage(bytes);
        return 0;
    }
    engine::WebSocketReader reader;
    // Pieces of a size that the first byte after the status line's digits sets, as reads off a socket would give.
    const size_t piece = bytes.size() > 9 ? 1 + static_cast<uint8_t>(bytes[9]) % 97 : 1;
    bool ended = false;
    while (!bytes.empty()) {
        const size_t taken = std::min(piece, bytes.size());
        reader.Feed(bytes.substr(0, taken));
        bytes.remove_prefix(taken);
        while (const auto message = reader.Next()) {
            FUZZ_CHECK(reader.IsOpen());
            ReadBridgeMessage(*message);
        }
        // An end is final.
        FUZZ_CHECK(!ended || reader.HasEnded());
        ended = reader.HasEnded();
    }
    return 0;
}
