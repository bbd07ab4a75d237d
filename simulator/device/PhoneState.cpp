/*
 * Notes what players send and works out what it does to the phone. Take first has Describe turn a
 * message into a JSON record and stores it with its arrival time, then applies the message itself:
 * touches, keys and text change the scene, a keyboard switch the keyboard type, and media frames
 * the stored streams. Nothing here locks, so the caller has to hold the state's lock throughout.
 */
#include "device/PhoneState.h"

#include "base/Json.h"

#include <algorithm>
#include <chrono>

namespace sim {
namespace {

constexpr std::size_t kMaxInputRecords = 20'000;
// 8 << 20 is 8,388,608 bytes, for each of the two streams.
constexpr std::size_t kMaxStreamBytes = 8 << 20;
constexpr int kSequenceParameters = 0;

using base::JsonObject;
using base::ToJson;

// Describes each message for the input record; null leaves it out.
struct Describe {
    // std::visit needs an overload for every type a message can have, so a new type does not
    // compile until it is described here.
    Json::Value operator()(const wire::Hello& hello) const {
        return JsonObject({{"kind", "login"}, {"transport", ToJson(hello.transport)}, {"userId", hello.userId}});
    }
    Json::Value operator()(const wire::VideoRequest& video) const {
        return JsonObject({{"kind", "level"},
                           {"level", video.level},
                           {"automatic", video.automatic != 0},
                           {"codec", ToJson(video.codec)},
                           {"width", video.width},
                           {"height", video.height},
                           {"frameRate", video.frameRate},
                           {"bitRate", video.bitRate}});
    }
    Json::Value operator()(const wire::Touch& touch) const {
        // Two fingers come out as [[10, 20], [30, 40]], in the player's own coordinates and not as
        // the fractions that ShowTouch makes.
        std::vector<std::vector<int>> points;
        for (const wire::TouchPoint& point : touch.points)
            points.push_back({point.x, point.y});
        return JsonObject({{"kind", "touch"}, {"action", ToJson(touch.action)}, {"points", ToJson(points)}});
    }
    Json::Value operator()(const wire::Key& key) const {
        return JsonObject({{"kind", "key"}, {"action", key.action}, {"code", key.code}});
    }
    Json::Value operator()(const wire::Location& location) const {
        const std::vector<float> values(location.values.begin(), location.values.end());
        return JsonObject({{"kind", "location"}, {"values", ToJson(values)}, {"text", location.text}});
    }
    Json::Value operator()(const wire::Accelerometer& value) const {
        return JsonObject({{"kind", "accelerometer"}, {"x", value.x}, {"y", value.y}, {"z", value.z}});
    }
    Json::Value operator()(const wire::KeyboardParams& params) const {
        return JsonObject({{"kind", "keyboardParams"}, {"mode", params.mode}, {"flags", params.flags}});
    }
    Json::Value operator()(const wire::TypedText& typed) const { return Text("text", typed.text); }
    Json::Value operator()(const wire::PastedText& pasted) const { return Text("clipboard", pasted.text); }
    Json::Value operator()(const wire::EmptyInput& empty) const { return Text("empty", empty.text); }
    Json::Value operator()(const wire::SdkInformation& sdk) const { return Text("sdk", sdk.json); }
    Json::Value operator()(const wire::CameraFrame& frame) const { return Data("video", frame.kind, frame.data); }
    Json::Value operator()(const wire::MicrophoneFrame& frame) const { return Data("audio", frame.kind, frame.data); }
    Json::Value operator()(const wire::Picture& picture) const { return Data("picture", 0, picture.data); }
    Json::Value operator()(const wire::KeyboardSwitch& keyboard) const { return Value("keyboard", keyboard.type); }
    Json::Value operator()(const wire::ScreenCast& cast) const { return Value("screenCast", cast.on); }
    Json::Value operator()(const wire::ControlGrant& grant) const { return Value("grant", grant.granted); }
    Json::Value operator()(const wire::KeyFrameRequest&) const { return JsonObject({{"kind", "keyFrame"}}); }
    // Null, so Take records nothing for it, and no arrival time either.
    Json::Value operator()(const wire::Pong&) const { return {}; }

    static Json::Value Text(const char* kind, const std::string& text) {
        return JsonObject({{"kind", kind}, {"text", text}});
    }
    static Json::Value Value(const char* kind, int value) { return JsonObject({{"kind", kind}, {"value", value}}); }
    static Json::Value Data(const char* kind, int type, const wire::Bytes& data) {
        // Enough to recognise a frame's header.
        constexpr std::ptrdiff_t kHeadSize = 16;
        // The smaller of the two sizes keeps the copy within short data: 3 bytes give a length of
        // 3 and a head of 3 numbers, and empty data an empty head.
        const std::vector<int> head(data.begin(), data.begin() + std::min(kHeadSize, std::ssize(data)));
        return JsonObject({{"kind", kind}, {"type", type}, {"length", ToJson(data.size())}, {"head", ToJson(head)}});
    }
};

// Keeps the end of the text, as much as the field on the home screen holds.
void Type(std::string& field, std::string_view text) {
    constexpr std::size_t kFieldUnits = 36;
    field += text;
    std::string_view shown = field;
    // An ASCII character weighs 1 and any other 2. 35 letters and one Chinese character make 37
    // units, so the first letter goes and 36 remain. Dropping a wide character may leave 35.
    for (std::size_t units = base::TextUnits(shown); units > kFieldUnits;)
        units -= base::TakeCharacter(shown) < 0x80 ? 1 : 2;
    // `shown` points into `field`, so the text is copied out before `field` takes it.
    field = std::string(shown);
}

void PressKey(std::string& field, const wire::Key& key) {
    constexpr int kKeyUp = 2;
    constexpr int kBackspace = 14;
    constexpr int kEnter = 28;
    constexpr int kHome = 172;
    // By Linux key code; # marks a key without a character.
    constexpr std::string_view kCharacters = "##1234567890-=##qwertyuiop[]##asdfghjkl;'`#\\zxcvbnm,./#*# ";

    // Only the release is ignored; any other action counts as a press, so pressing and letting go
    // types once.
    if (key.action == kKeyUp)
        return;
    // Backspace on an empty field skips its branch, where `size() - 1` would wrap round, and
    // reaches the table, where 14 is a # and types nothing. Code 16 there gives q and 57 a space.
    // Shift, 42, is a # as well, so letters from keys stay small.
    if (key.code == kEnter || key.code == kHome)
        field.clear();
    else if (key.code == kBackspace && !field.empty())
        field.resize(base::CutText(field, field.size() - 1).size());
    else if (key.code >= 0 && key.code < std::ssize(kCharacters) && kCharacters[key.code] != '#')
        Type(field, kCharacters.substr(key.code, 1));
}

void ShowTouch(Scene& scene, const wire::Touch& touch, const wire::VideoRequest& video) {
    scene.touching = touch.action != wire::TouchAction::Up;
    // Lifting the finger only clears the flag; the last points stay. Before a video size has been
    // asked for, there is no width to divide by, and the points stay too.
    if (!scene.touching || video.width == 0)
        return;
    const auto fraction = [](int value, int size) {
        // In a video 720 wide, x = 180 becomes 0.25, -5 becomes 0 and 800 becomes 1. Fractions fit
        // a picture of any size, such as the smaller screenshot.
        return std::clamp(static_cast<float>(value) / static_cast<float>(size), 0.F, 1.F);
    };
    scene.touches.clear();
    for (const wire::TouchPoint& point : touch.points)
        scene.touches.push_back({fraction(point.x, video.width), fraction(point.y, video.height)});
}

void Append(std::string& stream, const wire::Bytes& data) {
    // A full stream starts afresh instead of losing its oldest bytes: with 8,388,000 stored,
    // another 1,000 would pass the limit, so only those 1,000 remain. A single piece above the
    // limit is still kept whole.
    if (stream.size() + data.size() > kMaxStreamBytes)
        stream.clear();
    stream.append(data.begin(), data.end());
}

} // namespace

void PhoneState::Take(const wire::PlayerMessage& message, const wire::VideoRequest& video) {
    if (Json::Value record = std::visit(Describe{}, message); !record.isNull()) {
        input.push_back(std::move(record));
        inputTimes.push_back(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count());
    }
    // A call adds at most one record, so removing one is enough. Both queues lose their front
    // together, because Phone::ArrivalOf pairs them by index.
    if (input.size() > kMaxInputRecords) {
        input.pop_front();
        inputTimes.pop_front();
    }

    // A message that matches none of these branches is only recorded.
    if (const auto* touch = std::get_if<wire::Touch>(&message))
        ShowTouch(scene, *touch, video);
    else if (const auto* key = std::get_if<wire::Key>(&message))
        PressKey(scene.typedText, *key);
    else if (const auto* typed = std::get_if<wire::TypedText>(&message))
        Type(scene.typedText, typed->text);
    else if (const auto* pasted = std::get_if<wire::PastedText>(&message))
        Type(scene.typedText, pasted->text);
    else if (const auto* keyboard = std::get_if<wire::KeyboardSwitch>(&message))
        keyboardType = keyboard->type;
    else if (const auto* video = std::get_if<wire::CameraFrame>(&message)) {
        // A frame of this kind begins a new stream, so what is stored runs from the latest one.
        if (video->kind == kSequenceParameters)
            cameraStream.clear();
        Append(cameraStream, video->data);
    } else if (const auto* audio = std::get_if<wire::MicrophoneFrame>(&message)) {
        // No kind restarts this stream; it grows until Append finds it full or the state is
        // replaced.
        Append(microphoneStream, audio->data);
    }
}

} // namespace sim
