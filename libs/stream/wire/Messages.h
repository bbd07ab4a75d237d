// The messages between a player and a device (docs/stream-protocol.md). Plain values, for any thread.
//
// `Fields` lists a message's members in wire order. A message's type byte is its position in its variant, so a new
// message goes to the end.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#define WIRE_FIELDS(...)                                                                                               \
    auto Fields() {                                                                                                    \
        return std::tie(__VA_ARGS__);                                                                                  \
    }                                                                                                                  \
    auto Fields() const {                                                                                              \
        return std::tie(__VA_ARGS__);                                                                                  \
    }

namespace wire {

inline constexpr std::int32_t kProtocolVersion = 1;
inline constexpr std::int32_t kMaxPictureSide = 4096;
inline constexpr std::size_t kMaxTouchPoints = 10;

using Bytes = std::vector<std::uint8_t>;

enum class VideoCodec : std::int32_t { H264 = 2, H265 = 10 };
enum class Transport : std::int32_t { ControlTcp = 1, P2pTcp = 2, WebRtc = 3 };
enum class TouchAction : std::int32_t { Down = 0, Up = 1, Move = 2 };

// In pixels of the portrait picture.
struct TouchPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    float pressure = 0;
    WIRE_FIELDS(x, y, pressure)
};

// ---- From the player to the device ----

struct Hello {
    std::int32_t version = kProtocolVersion;
    Transport transport = Transport::ControlTcp;
    std::int32_t businessType = 0;
    std::int64_t userId = 0;
    std::string session;
    std::string padCode;
    std::string mediaIp; // The UDP endpoint of a WebRTC connection, else empty.
    std::int32_t mediaPort = 0;
    WIRE_FIELDS(version, transport, businessType, userId, session, padCode, mediaIp, mediaPort)
};

struct VideoRequest {
    std::int32_t level = 0;
    std::int32_t automatic = 0;
    VideoCodec codec = VideoCodec::H264; // A preference: each frame names its own codec.
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t frameRate = 0;
    std::int32_t bitRate = 0;          // kbit/s
    std::int32_t keyFrameInterval = 0; // frames
    WIRE_FIELDS(level, automatic, codec, width, height, frameRate, bitRate, keyFrameInterval)
    bool operator==(const VideoRequest&) const = default;
};

struct KeyFrameRequest {
    WIRE_FIELDS()
};

struct Pong {
    std::int64_t token = 0;
    WIRE_FIELDS(token)
};

struct Touch {
    TouchAction action = TouchAction::Down;
    std::vector<TouchPoint> points;
    WIRE_FIELDS(action, points)
};

struct Key {
    std::int32_t action = 0;
    std::int32_t code = 0;
    WIRE_FIELDS(action, code)
};

struct TypedText {
    std::string text;
    WIRE_FIELDS(text)
};

struct PastedText {
    std::string text;
    WIRE_FIELDS(text)
};

struct Location {
    std::array<float, 8> values{};
    std::string text;
    WIRE_FIELDS(values, text)
};

struct Accelerometer {
    float x = 0;
    float y = 0;
    float z = 0;
    WIRE_FIELDS(x, y, z)
};

struct CameraFrame {
    std::int32_t kind = 0;
    Bytes data;
    WIRE_FIELDS(kind, data)
};

struct MicrophoneFrame {
    std::int32_t kind = 0;
    Bytes data;
    WIRE_FIELDS(kind, data)
};

struct Picture {
    Bytes data;
    WIRE_FIELDS(data)
};

struct KeyboardSwitch {
    std::int32_t type = 0;
    WIRE_FIELDS(type)
};

struct KeyboardParams {
    std::int32_t mode = 0;
    std::int32_t flags = 0;
    WIRE_FIELDS(mode, flags)
};

struct ScreenCast {
    std::int32_t on = 0;
    WIRE_FIELDS(on)
};

// Counts as input on the device without having any effect.
struct EmptyInput {
    std::string text;
    WIRE_FIELDS(text)
};

struct SdkInformation {
    std::string json;
    WIRE_FIELDS(json)
};

struct ControlGrant {
    std::int32_t granted = 0;
    WIRE_FIELDS(granted)
};

using PlayerMessage = std::variant<Hello, VideoRequest, KeyFrameRequest, Pong, Touch, Key, TypedText, PastedText,
                                   Location, Accelerometer, CameraFrame, MicrophoneFrame, Picture, KeyboardSwitch,
                                   KeyboardParams, ScreenCast, EmptyInput, SdkInformation, ControlGrant>;

// ---- From the device to the player ----

struct Welcome {
    std::int32_t controlMode = 0;
    WIRE_FIELDS(controlMode)
};

// Refuses a `Hello` or ends the stream.
struct Goodbye {
    std::int32_t code = 0;
    WIRE_FIELDS(code)
};

// One access unit in Annex B form; a key frame carries its parameter sets.
struct VideoFrame {
    VideoCodec codec = VideoCodec::H264;
    std::int32_t keyFrame = 0;
    Bytes data;
    WIRE_FIELDS(codec, keyFrame, data)
};

struct Ping {
    std::int64_t token = 0;
    WIRE_FIELDS(token)
};

struct Delay {
    std::int32_t milliseconds = 0;
    WIRE_FIELDS(milliseconds)
};

// Quarter turns clockwise, 0 to 3, by which the screen's content lies in the portrait picture.
struct Rotation {
    std::int32_t quarterTurns = 0;
    WIRE_FIELDS(quarterTurns)
};

struct SensorRequest {
    std::int32_t type = 0;
    std::int32_t state = 0;
    WIRE_FIELDS(type, state)
};

struct SizedSensorRequest {
    std::int32_t type = 0;
    std::int32_t state = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    WIRE_FIELDS(type, state, width, height)
};

struct ControlQuery {
    std::int32_t value = 0;
    WIRE_FIELDS(value)
};

struct ControlMode {
    std::int32_t mode = 0;
    WIRE_FIELDS(mode)
};

struct ControlTime {
    std::int32_t secondsLeft = 0;
    WIRE_FIELDS(secondsLeft)
};

struct PasteResult {
    std::int32_t result = 0;
    WIRE_FIELDS(result)
};

struct CopiedText {
    std::string json;
    WIRE_FIELDS(json)
};

struct TransparentMessage {
    std::int32_t type = 0;
    std::string data;
    std::string binderService;
    WIRE_FIELDS(type, data, binderService)
};

struct CursorState {
    std::int32_t state = 0;
    WIRE_FIELDS(state)
};

struct KeyboardType {
    std::int32_t type = 0;
    WIRE_FIELDS(type)
};

using DeviceMessage =
    std::variant<Welcome, Goodbye, VideoFrame, Ping, Delay, Rotation, SensorRequest, SizedSensorRequest, ControlQuery,
                 ControlMode, ControlTime, PasteResult, CopiedText, TransparentMessage, CursorState, KeyboardType>;

} // namespace wire

#undef WIRE_FIELDS
