// How the client's top-level windows appear in the task bar.
#pragma once

inline constexpr char kProductName[] = "Tessarune";
inline constexpr unsigned kProgramIconId = 102;
