/*
 * Joins a phone's listeners, its viewers and the state they share. A listener hands each new
 * socket to Accept, which makes a Viewer that can ask Admit whether its player may stay. Apply
 * turns a JSON event into a changed setting, a message to the viewers or a staged fault, while the
 * query methods read the state under its lock. Sockets arrive on system threads, so the state, the
 * viewers, the listeners and the last screenshot are each guarded by a lock of their own.
 */
#include "device/Phone.h"

#include "base/Json.h"
#include "device/Jpeg.h"
#include "stream/wire/Codes.h"

#include <algorithm>
#include <tuple>

namespace sim {
namespace {

using base::JsonField;
using wire::Transport;

constexpr char kLoopback[] = "127.0.0.1";
constexpr Transport kTransports[] = {Transport::ControlTcp, Transport::P2pTcp, Transport::WebRtc};

// From `state`, or else from `up`.
std::optional<Listener::State> ListenerStateOf(const Json::Value& event) {
    using State = Listener::State;
    const std::map<std::string, State, std::less<>> states = {
        {"up", State::Up}, {"down", State::Down}, {"silent", State::Silent}, {"full", State::Full}};
    // With neither field the answer is Down, as `up` defaults to false. An unknown `state` name
    // gives nothing instead, and the event is then turned down.
    if (!event.isMember("state"))
        return JsonField(event, "up", false) ? State::Up : State::Down;
    const auto found = states.find(JsonField<std::string>(event, "state"));
    return found == states.end() ? std::nullopt : std::optional(found->second);
}

std::string ClipboardNotice(const Json::Value& event) {
    return base::WriteJson(base::JsonObject({{"opType", "CopyClipperToPC"},
                                             {"message", JsonField<std::string>(event, "text")},
                                             {"isTailor", JsonField<bool>(event, "cut") ? "1" : "0"}}));
}

// The events that are one message to every viewer.
std::optional<wire::DeviceMessage> MessageOf(std::string_view kind, const Json::Value& event) {
    constexpr int kCameraSensor = 199;
    constexpr int kMicrophoneSensor = 211;
    const auto number = [&](const char* name, int fallback = 0) { return JsonField(event, name, fallback); };
    const auto text = [&](const char* name) { return JsonField<std::string>(event, name); };

    // Every entry is filled in from the event before one is picked, so fields that an event lacks
    // need a fallback. {"kind": "camera"} alone becomes type 199, open 1, width 0 and height 0.
    const std::map<std::string_view, wire::DeviceMessage> messages = {
        {"clipboard", wire::CopiedText{ClipboardNotice(event)}},
        {"camera",
         wire::SizedSensorRequest{number("type", kCameraSensor), number("open", 1), number("width"), number("height")}},
        {"microphone", wire::SensorRequest{number("type", kMicrophoneSensor), number("open", 1)}},
        {"forceControl", wire::ControlQuery{number("value")}},
        {"controlMode", wire::ControlMode{number("mode")}},
        {"controlTime", wire::ControlTime{number("seconds")}},
        {"copyResult", wire::PasteResult{number("result")}},
        {"transparent", wire::TransparentMessage{number("type"), text("data"), text("service")}},
        {"cursor", wire::CursorState{number("state")}},
        {"keyboard", wire::KeyboardType{number("type")}},
        {"delay", wire::Delay{number("delay")}},
    };
    const auto found = messages.find(kind);
    return found == messages.end() ? std::nullopt : std::optional(found->second);
}

} // namespace

// Members are set in their order of declaration, so `m_state` can read `m_padCode`; the parameter
// has been moved from by then.
Phone::Phone(std::string padCode, AccessCheck checkAccess)
    : m_padCode(std::move(padCode)),
      m_checkAccess(std::move(checkAccess)),
      m_state(PhoneState{.scene = {.padCode = m_padCode}}) {
    auto listeners = m_listeners.Lock();
    for (const Transport transport : kTransports) {
        // Built in place, as a Listener's mutex rules out moving it. It accepts as soon as it
        // exists, and Accept needs `m_viewers`, which is declared earlier and so is already there.
        listeners->try_emplace(transport,
                               [this, transport](net::Socket socket) { Accept(std::move(socket), transport); });
    }
    const auto port = [&](Transport transport) { return listeners->at(transport).Port(); };
    // Nothing travels over UDP. Its port only has to differ from the WebSocket's, so that a mix-up shows.
    m_endpoints = {{{kLoopback, port(Transport::ControlTcp)}},
                   {{kLoopback, port(Transport::P2pTcp), kLoopback, port(Transport::WebRtc), kLoopback,
                     port(Transport::ControlTcp)}}};
}

void Phone::Accept(net::Socket socket, Transport transport) {
    const auto admit = [this, transport](const wire::Hello& hello) { return Admit(hello, transport); };
    auto viewers = m_viewers.Lock();
    // Finished viewers stay in the list until the next connection or a Reset, so code that walks
    // the list can meet them.
    viewers->remove_if([](const Viewer& viewer) { return viewer.IsFinished(); });
    viewers->emplace_back(std::move(socket), transport, admit, m_state);
}

int Phone::Admit(const wire::Hello& hello, Transport transport) {
    if (hello.version < wire::kProtocolVersion)
        return wire::code::kVersionTooOld;
    if (hello.padCode != m_padCode)
        return wire::code::kWrongDevice;
    // A WebRTC player has to name the UDP port from the endpoints, any other player 0.
    const int udpPort = transport == Transport::WebRtc ? m_endpoints.p2pControlList.front().remoteUdpPort : 0;
    if (hello.transport != transport || hello.mediaPort != udpPort)
        return wire::code::kWrongTransport;
    // Asked before the state is locked, so a slow check does not hold up those who need the state.
    const int access = m_checkAccess ? m_checkAccess(m_padCode, hello.session) : wire::code::kNone;
    if (access != wire::code::kNone)
        return access;
    auto state = m_state.Lock();
    // Only a session that passed the checks above uses up a refusal. After {"kind": "refuse",
    // "count": 2, "code": 5} the next two such sessions get 5 and the third gets in.
    if (state->refusalsLeft <= 0)
        return wire::code::kNone;
    --state->refusalsLeft;
    return state->refusalCode;
}

std::size_t Phone::ViewerCount() const {
    return std::ranges::count_if(*m_viewers.Lock(), &Viewer::IsWatching);
}

Json::Value Phone::Input(std::string_view kind) const {
    Json::Value records(Json::arrayValue);
    const auto state = m_state.Lock();
    for (const Json::Value& record : state->input) {
        if (kind.empty() || record["kind"].asString() == kind)
            records.append(record);
    }
    return records;
}

std::string Phone::Media(std::string_view kind) const {
    const auto state = m_state.Lock();
    // Any other kind gives an empty string, just like a stream that has not begun.
    return kind == "video" ? state->cameraStream : kind == "audio" ? state->microphoneStream : std::string();
}

Json::Value Phone::InputTimes() const {
    Json::Value times(Json::arrayValue);
    // Named: a lock made in a range-for's range would end before the loop.
    const auto state = m_state.Lock();
    for (const std::int64_t ms : state->inputTimes)
        times.append(Json::Int64(ms));
    return times;
}

// Counts from the oldest record still kept, since PhoneState::Take drops the front of a full
// input. With touch, key, touch recorded, ("touch", 2) gives the time at index 2. A count of 0
// matches nothing, because `seen` is at least 1 when compared.
std::optional<std::int64_t> Phone::ArrivalOf(std::string_view kind, std::size_t count) const {
    const auto state = m_state.Lock();
    std::size_t seen = 0;
    for (std::size_t index = 0; index < state->input.size() && index < state->inputTimes.size(); ++index) {
        if (state->input[index]["kind"].asString() == kind && ++seen == count)
            return state->inputTimes[index];
    }
    return std::nullopt;
}

std::string Phone::Screenshot() {
    constexpr int kWidth = 360;
    constexpr int kHeight = 640;
    // A copy, so that the state is not locked while the picture is drawn and encoded.
    const Scene scene = m_state.Lock()->scene;
    const auto minute = std::chrono::floor<std::chrono::minutes>(std::chrono::system_clock::now());
    auto last = m_screenshot.Lock();
    // The minute is part of the key because the picture depends on the time too. An unused cache
    // holds the first minute of 1970, so the first call draws. The lock stays held meanwhile, and
    // callers who come at once wait for that picture instead of drawing their own.
    if (last->scene != scene || last->minute != minute)
        *last = {scene, minute, EncodeJpeg(Screen(kWidth, kHeight).Render(scene, 0), kWidth, kHeight)};
    return last->jpeg;
}

void Phone::Observe(PhoneObservers observers) {
    m_state.Lock()->observers = std::move(observers);
}

bool Phone::Apply(const Json::Value& event) {
    const auto kind = JsonField<std::string>(event, "kind");
    // A setting may be announced as well.
    const bool isSetting = ApplySetting(kind, event);
    // {"kind": "delay", "delay": 40} is both: ApplySetting has stored 40 by now, and the viewers
    // are told next. The packet is encoded once for all of them.
    if (const auto message = MessageOf(kind, event)) {
        ForEachViewer([packet = wire::Encode(*message)](Viewer& viewer) { viewer.Send(packet); });
        return true;
    }
    return isSetting || ApplyFault(kind, event);
}

bool Phone::ApplySetting(std::string_view kind, const Json::Value& event) {
    // The fallback of -1 makes a rotation without a value fail the range check below. It then
    // matches no other branch, and Apply returns false.
    const int rotation = JsonField(event, "rotation", -1);
    // One refusal unless the event says otherwise. A count of 0 calls off those still due and
    // needs no code; a higher count needs one, since kNone would let the session in.
    const int refusals = JsonField(event, "count", 1);
    const int refusalCode = JsonField<int>(event, "code");
    auto state = m_state.Lock();
    if (kind == "rotate" && rotation >= 0 && rotation <= 3)
        state->scene.rotation = rotation;
    else if (kind == "motion")
        state->scene.motion = JsonField(event, "on", true);
    else if (kind == "stall")
        state->stalled = JsonField(event, "on", true);
    else if (kind == "delay")
        state->delayMs = JsonField<int>(event, "delay");
    else if (kind == "controlMode")
        state->controlMode = JsonField<int>(event, "mode");
    else if (kind == "keyboard")
        state->keyboardType = JsonField<int>(event, "type");
    else if (kind == "copyResult")
        state->pasteResult = JsonField<int>(event, "result");
    else if (kind == "refuse" && refusals >= 0 && (refusalCode != wire::code::kNone || refusals == 0))
        std::tie(state->refusalsLeft, state->refusalCode) = std::pair(refusals, refusalCode);
    else
        return false;
    return true;
}

bool Phone::ApplyFault(std::string_view kind, const Json::Value& event) {
    const auto transport = JsonField<Transport>(event, "transport");
    if (kind == "disconnect") {
        const wire::Bytes goodbye = wire::Encode(wire::Goodbye{JsonField<int>(event, "code")});
        ForEachViewer([&](Viewer& viewer) { viewer.SendLast(goodbye); });
    } else if (kind == "corrupt") {
        ForEachViewer(&Viewer::DamageNextFrame);
    } else if (kind == "garbage") {
        ForEachViewer([](Viewer& viewer) { viewer.SendLast(wire::Bytes(64, 0xFF)); });
    } else if (kind == "cut") {
        // The stream ends in the middle of a packet: half of it goes out, then the connection is
        // dropped.
        const wire::Bytes packet = wire::Encode(wire::VideoFrame{.data = wire::Bytes(1000)});
        ForEachViewer([&](Viewer& viewer) {
            viewer.SendLast(std::span(packet).first(packet.size() / 2));
            viewer.Drop();
        });
    } else if (const auto state = ListenerStateOf(event);
               kind == "transport" && std::ranges::count(kTransports, transport) > 0 && state) {
        // Reached only for a transport in `kTransports`; for one without a listener `at` would
        // throw.
        SetTransport(transport, *state);
    } else {
        return false;
    }
    return true;
}

void Phone::Restart() {
    // Puts back rotation, motion and typed text, but leaves the input, the refusals and the other
    // settings alone.
    m_state.Lock()->scene = {.padCode = m_padCode};
    ForEachViewer(&Viewer::Drop);
}

void Phone::Reset() {
    m_viewers.Exchange({});
    // Everything but the pad code returns to its default, including the observers set through
    // Observe.
    m_state.Exchange({.scene = {.padCode = m_padCode}});
    for (const Transport transport : kTransports)
        SetTransport(transport, Listener::State::Up);
}

void Phone::SetTransport(Transport transport, Listener::State state) {
    // The listener changes first: leaving Up waits for an accept in progress, so its viewer is in
    // the list when the loop below drops them. That accept takes the lock of `m_viewers`, so a
    // caller must not hold it here.
    m_listeners.Lock()->at(transport).Set(state);
    ForEachViewer([&](Viewer& viewer) {
        if (state != Listener::State::Up && viewer.Transport() == transport)
            viewer.Drop();
    });
}

void Phone::ForEachViewer(const std::function<void(Viewer&)>& action) {
    // The list stays locked while `action` runs, so an action must not call back into anything
    // that locks the viewers.
    std::ranges::for_each(*m_viewers.Lock(), action);
}

} // namespace sim
