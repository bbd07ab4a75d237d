// A web page's calls into the client, on their whole way in: the browser's bytes on the DevTools connection (the
// answer to the upgrade, then frames, fed in pieces), each message's binding call, the page's call in it, and the
// location page's message that the call carries. Input that does not begin like a connection is such a message
// alone. A message read must give coordinate texts that the page and the device read as finite numbers.
#include "Check.h"
#include "base/Json.h"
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

// What the page bridge takes from a binding call: the page's own message, and in a call its argument.
void ReadBindingCall(const std::string& text) {
    const auto event = base::ParseJson(text);
    if (!event || base::JsonField<std::string>(*event, "method") != "Runtime.bindingCalled")
        return;
    const Json::Value& params = base::JsonMember(*event, "params");
    const auto message = base::ParseJson(base::JsonField<std::string>(params, "payload"));
    if (!message || base::JsonField<std::string>(*message, "type") != "CallCppFunction")
        return;
    (void)base::JsonField<int>(*message, "id");
    ReadMapMessage(base::JsonField<std::string>(*message, "json"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!bytes.starts_with("HTTP/")) {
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
            ReadBindingCall(*message);
        }
        // An end is final.
        FUZZ_CHECK(!ended || reader.HasEnded());
        ended = reader.HasEnded();
    }
    return 0;
}
