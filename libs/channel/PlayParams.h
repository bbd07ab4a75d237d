// Everything that a play window is told at its start, and the one codec for it: the client writes JSON, which goes
// to a viewer or into a device switch; a host turns that into a map; the window reads the map. Free of Win32 and of
// state. The parameters hold session ids, and are never logged.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace channel {

using PlayParamMap = std::map<std::string, std::string>;

// The members are named after their keys. An empty optional is left out.
struct PlayParams {
    // The device.
    std::string padCode;
    int padId = 0;
    int userPadId = 0;
    std::string padType;
    std::string padGrade;
    std::string padName; // plain here, Base64 in the map
    int speedBindStatus = 0;
    int rebootStatus = 0;

    // How to reach it.
    std::string controlSource;
    std::string sessionId;
    int isSupportP2p = 0;
    std::optional<int> isFirstWebRtc;
    std::optional<std::string> controlList;    // JSON: {"controlList": [...], "p2pControlList": [...]}
    std::optional<std::string> p2pControlList; // JSON array; replaces that half of controlList

    // Its picture.
    std::optional<std::string> qualityConfig; // JSON here, Base64 in the map
    std::optional<std::string> H265;
    std::optional<std::string> H264;
    std::optional<int> control_max_fps;
    std::optional<int> control_max_fps_max_speed;

    // The window and its host.
    int uType = 0;
    int bShowRecord = 0;
    int bMacroMode = 0;
    int bSyncMode = 0;
    std::optional<int> bNoDeviceTools; // the host has no paste board or screenshots
    std::optional<int> bNoGps;         // the host has no location tool
    std::int64_t mainWnd = 0;
    int PlayerWindowVersionConfig = 1;
    std::string verformat;
    std::optional<int> log;
    std::int64_t startTime = 0; // when the user asked to play, in milliseconds since 1970
    std::string hotkeyDevFront;
    std::string hotKeyDevNext;

    // The user. A window needs all five.
    std::optional<std::int64_t> externalUserId;
    std::optional<std::string> userMobilePhone;
    std::optional<std::string> strUserAccount;
    std::optional<std::string> strSessionId;
    std::optional<std::int64_t> nUserId;

    bool operator==(const PlayParams&) const = default;
};

// The members that let their holder act as the user or open the device's stream. Any program of the user can read
// another's command line, and audit tools keep it, so a viewer gets these through its mailbox instead.
inline constexpr std::array<std::string_view, 3> kSecretMembers{"sessionId", "controlList", "strSessionId"};

// Which members a text holds.
enum class ParamPart { All, Public, Secret };

// One compact JSON object. The public part is the viewer's only argument, for base::StartProcess to quote.
[[nodiscard]] std::string WritePlayParams(const PlayParams& params, ParamPart part = ParamPart::All);

// Adds the members of a JSON object as texts; a key that is present keeps its value. False for any other text, and
// at the first member that is an object or an array.
[[nodiscard]] bool AddPlayParams(std::string_view json, PlayParamMap& map);

// A number is read from its leading digits, and is 0 without any.
[[nodiscard]] PlayParams ReadPlayParams(const PlayParamMap& map);

} // namespace channel
