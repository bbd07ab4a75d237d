// Translates Windows virtual keys into the Linux input event codes that devices understand. Pure.
#pragma once

namespace playkit::KeyCodeMap {

inline constexpr int kUnknown = -1;

int Lookup(int virtualKey);

} // namespace playkit::KeyCodeMap
