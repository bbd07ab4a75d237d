// The crash that the last run left behind, as the crash handler's text file holds it and as the crash event carries
// it. Plain text in, plain text out; any thread.
#pragma once

#include <string>
#include <string_view>

namespace last_crash {

// The file's text in one line: the event's text has no line breaks.
std::string EventText(std::string_view fileText);

} // namespace last_crash
