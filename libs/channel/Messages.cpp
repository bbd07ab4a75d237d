/*
 * Turns typed messages into mailbox records and back. Encoding picks a Write overload by the type
 * of the message's body; decoding finds the message type by the record's id and then fills its
 * body through the matching Read. The receiving side is handed down to Read, since client and
 * viewer treat numbers and texts differently. A Write and its Read must agree on the layout byte
 * for byte.
 */
#include "channel/Messages.h"

#include "base/Text.h"

#include <cstring>
#include <utility>

namespace channel {
namespace {

constexpr std::size_t kEventNameSize = 100;
constexpr std::size_t kEventDataSize = 1024;
constexpr std::size_t kStageSize = 4;
constexpr std::size_t kPadTypeSize = 20;

// Goes before the media bytes and is 12 bytes long. `length` counts the data alone; `unused` is
// written as 0 and not checked on reading.
struct FrameHead {
    std::int32_t kind, length, unused;
};

// A record of 32-bit numbers, which travels as it lies in memory.
template <class T>
concept FixedLayout = std::is_class_v<T> && std::is_trivially_copyable_v<T> && !std::is_empty_v<T>;

// The two receivers differ in what they take for a number and for the end of a text.
enum class Receiver { Client, Viewer };

std::string_view UpToNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

// Cutting to size - 1 leaves room for at least one NUL, and resize fills the rest with NULs, so
// that the next field starts at a fixed offset.
std::string TextField(std::string_view text, std::size_t size) {
    std::string field(base::CutText(text, size - 1));
    field.resize(size);
    return field;
}

std::string Write(Nothing) {
    return {};
}

std::string Write(std::integral auto number) {
    return std::to_string(number);
}

std::string Write(const std::string& text) {
    return text;
}

std::string Write(const FixedLayout auto& values) {
    return {reinterpret_cast<const char*>(&values), sizeof values};
}

std::string Write(const EventReport& report) {
    return TextField(report.name, kEventNameSize) + TextField(report.data, kEventDataSize);
}

std::string Write(const PlayResult& result) {
    return TextField(result.stage, kStageSize) + TextField(result.padType, kPadTypeSize);
}

std::string Write(const MediaFrame& frame) {
    return Write(FrameHead{frame.kind, static_cast<std::int32_t>(frame.data.size()), 0}) + frame.data;
}

bool Read(std::string_view, Receiver, Nothing&) {
    return true;
}

template <std::integral Number>
bool Read(std::string_view payload, Receiver receiver, Number& number) {
    // The client ignores whatever follows a NUL; for the viewer the whole payload must be the
    // number.
    std::string_view digits = receiver == Receiver::Client ? UpToNul(payload) : payload;
    // The number keeps its value, which is the 0 of a fresh body when DecodeAny calls.
    if (receiver == Receiver::Client && digits.empty())
        return true;
    // Only the viewer strips a sign: "-5" is parsed as 5 and negated below.
    const bool hasSign = receiver == Receiver::Viewer && (digits.starts_with('+') || digits.starts_with('-'));
    digits.remove_prefix(hasSign ? 1 : 0);
    const auto magnitude = base::ParseNumber<Number>(digits);
    if (!magnitude || !util::StringU::IsDigits(digits))
        return false;
    number = payload.starts_with('-') ? -*magnitude : *magnitude;
    return true;
}

bool Read(std::string_view payload, Receiver receiver, std::string& text) {
    text = receiver == Receiver::Client ? UpToNul(payload) : payload;
    return true;
}

bool Read(std::string_view payload, Receiver, FixedLayout auto& values) {
    if (payload.size() != sizeof values)
        return false;
    // Copied, as the payload's bytes need not be aligned for the struct.
    std::memcpy(&values, payload.data(), sizeof values);
    return true;
}

bool Read(std::string_view payload, Receiver, EventReport& report) {
    // Exactly 1124 bytes, however short the two texts are.
    if (payload.size() != kEventNameSize + kEventDataSize)
        return false;
    report.name = UpToNul(payload.substr(0, kEventNameSize));
    report.data = UpToNul(payload.substr(kEventNameSize));
    return true;
}

bool Read(std::string_view payload, Receiver, PlayResult& result) {
    if (payload.size() != kStageSize + kPadTypeSize)
        return false;
    result.stage = UpToNul(payload.substr(0, kStageSize));
    result.padType = UpToNul(payload.substr(kStageSize));
    return true;
}

bool Read(std::string_view payload, Receiver receiver, MediaFrame& frame) {
    FrameHead head{};
    // The head is checked first: a payload under 12 bytes fails there, before the subtraction
    // could wrap. A payload of 112 bytes needs a length of 100, and a negative length matches
    // nothing.
    if (!Read(payload.substr(0, sizeof head), receiver, head) ||
        std::cmp_not_equal(head.length, payload.size() - sizeof head))
        return false;
    frame = {head.kind, std::string(payload.substr(sizeof head))};
    return true;
}

template <class... Messages>
MsgPackage EncodeAny(const std::variant<Messages...>& any) {
    return std::visit(
        [](const auto& message) {
            return MsgPackage{.id = static_cast<std::int32_t>(message.kId), .payload = Write(message.body)};
        },
        any);
}

template <class Any, std::size_t Index = 0>
std::optional<Any> DecodeAny(const MsgPackage& record, Receiver receiver) {
    if constexpr (Index == std::variant_size_v<Any>) {
        return std::nullopt;
    } else {
        std::variant_alternative_t<Index, Any> message;
        // Ids are tried in the order of the variant. Once one matches, a bad payload ends the
        // search instead of moving on to further types.
        if (record.id != static_cast<std::int32_t>(message.kId))
            return DecodeAny<Any, Index + 1>(record, receiver);
        if (!Read(record.payload, receiver, message.body))
            return std::nullopt;
        return message;
    }
}

} // namespace

MsgPackage Encode(const to_client::Any& message) {
    return EncodeAny(message);
}

MsgPackage Encode(const to_viewer::Any& message) {
    return EncodeAny(message);
}

std::optional<to_client::Any> DecodeForClient(const MsgPackage& record) {
    auto message = DecodeAny<to_client::Any>(record, Receiver::Client);
    // The user still wants the picture, even if its rotation cannot be read.
    if (!message && record.id == static_cast<std::int32_t>(to_client::ScreenShot::kId))
        return to_client::ScreenShot{};
    return message;
}

std::optional<to_viewer::Any> DecodeForViewer(const MsgPackage& record) {
    return DecodeAny<to_viewer::Any>(record, Receiver::Viewer);
}

} // namespace channel
