// The codes with which a stream ends, shared by players and devices.
#pragma once

// The high 16 bits of a code are its category, the low 16 bits its index.
namespace wire::code {

inline constexpr int kNone = 0;

// Category 1: the network.
inline constexpr int kNotConfigured = 0x10001;
inline constexpr int kUnreachable = 0x10002;
inline constexpr int kConnectionLost = 0x10003;
inline constexpr int kPeerSilent = 0x10004;
inline constexpr int kPeerNotReading = 0x10005;

// Category 2: what the peer sent.
inline constexpr int kMalformed = 0x20001;
inline constexpr int kUnsupportedPicture = 0x20002;
inline constexpr int kVersionTooOld = 0x2000A;

// Category 3: the device's own decisions.
inline constexpr int kWrongTransport = 0x30001;
inline constexpr int kDeviceDisabled = 0x30008;
inline constexpr int kWrongDevice = 0x3000A;
inline constexpr int kDeviceExpired = 0x3000B;
inline constexpr int kDeviceFaulty = 0x3000C;
inline constexpr int kSessionExpired = 0x3000D;
inline constexpr int kDeviceInMaintenance = 0x3000E;

// Category 4: the handshake.
inline constexpr int kHandshakeTimeout = 0x40000 + 149;
inline constexpr int kHandshakeEmpty = 0x40000 + 150;

} // namespace wire::code
