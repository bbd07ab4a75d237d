// The product's version, as the service and the user see it.
#pragma once

namespace base {

inline constexpr char kVersion[] = "4.12.027";
inline constexpr char kVersionCode[] = "4012027";

} // namespace base
