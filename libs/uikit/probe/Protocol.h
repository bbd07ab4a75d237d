// How another process asks a kit window for its controls. Shared by the probe and the UI driver.
//
// The asker makes a named mapping and two named events, and posts `kAskMessage` with its process id in wParam and a
// serial number in lParam. The window sets the first event when it takes the question, writes zero-terminated JSON
// into the mapping and sets the second. An asker that has given up has closed all three, so a late question costs the
// window nothing and a late answer goes nowhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ui::probe {

// Set on every window that answers.
inline constexpr wchar_t kWindowProperty[] = L"TessaruneUiProbe";
inline constexpr wchar_t kAskMessage[] = L"TessaruneUiProbe.Ask";
inline constexpr std::size_t kAnswerCapacity = 4 << 20;

inline std::wstring MappingName(std::uint32_t asker, std::uint32_t serial) {
    return L"Local\\TessaruneUiProbe." + std::to_wstring(asker) + L"." + std::to_wstring(serial);
}

inline std::wstring TakenEventName(std::uint32_t asker, std::uint32_t serial) {
    return MappingName(asker, serial) + L".Taken";
}

inline std::wstring DoneEventName(std::uint32_t asker, std::uint32_t serial) {
    return MappingName(asker, serial) + L".Done";
}

} // namespace ui::probe
