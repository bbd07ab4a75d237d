// Makes text from a server, a page or a user safe to use in a path, a command line or a link. Any thread.
// The function that cuts text is base::CutText; the one that opens a link is base::OpenLink.
#pragma once

#include <string>
#include <string_view>

namespace base {

// One path component, never empty: separators, reserved and control characters and trailing dots or blanks
// become "_", a device name such as "NUL" gets "_" in front, and an overlong name is cut.
std::string SafeFileName(std::string_view text);

// One command-line argument, as CommandLineToArgvW reads it back.
std::string QuoteArgument(std::string_view argument);

// Where percent-encoded text goes in an address.
enum class UrlPart {
    // One key or value of a query or form: a blank becomes "+", and all but ASCII letters and digits "%XX".
    Query,
    // A path: "/" and ":" stay, so that its folders and drive letter are still read as such, and so do "-._~", which
    // never need escaping; a blank becomes "%20", since a path reads "+" as itself.
    Path,
};

// Each byte that the part does not keep becomes "%XX", in capitals.
std::string UrlEncode(std::string_view text, UrlPart part = UrlPart::Query);

// The older escape of the payment pages: each UTF-16 unit above 255 becomes "%uXXXX" in capitals, each other byte but
// ASCII letters and digits "%xx" in small letters.
std::string EscapeUnicodeString(std::string_view text);

// True for an http or https address with a host and without control characters.
bool IsWebUrl(std::string_view url);

} // namespace base
