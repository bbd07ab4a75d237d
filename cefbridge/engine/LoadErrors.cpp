/*
 * Turns the browser's error text into a code and a name, and a failed load into a small page that
 * says so. ParseLoadError looks the name up in a fixed table. ErrorPageUrl packs the whole page
 * into a data address, so that showing it needs no request to a server.
 */
#include "cefbridge/engine/LoadErrors.h"

#include "base/BinaryText.h"
#include "base/OutsideInput.h"
#include "base/Text.h"

#include <algorithm>

namespace engine {
namespace {

struct KnownError {
    std::string_view name;
    int code;
};

constexpr KnownError kErrors[] = {
    {"ERR_ABORTED", kLoadAborted},
    {"ERR_FILE_NOT_FOUND", -6},
    {"ERR_TIMED_OUT", -7},
    {"ERR_ACCESS_DENIED", -10},
    {"ERR_BLOCKED_BY_CLIENT", -20},
    {"ERR_NETWORK_CHANGED", -21},
    {"ERR_BLOCKED_BY_RESPONSE", -27},
    {"ERR_CONNECTION_CLOSED", -100},
    {"ERR_CONNECTION_RESET", -101},
    {"ERR_CONNECTION_REFUSED", -102},
    {"ERR_CONNECTION_ABORTED", -103},
    {"ERR_CONNECTION_FAILED", -104},
    {"ERR_NAME_NOT_RESOLVED", -105},
    {"ERR_INTERNET_DISCONNECTED", -106},
    {"ERR_SSL_PROTOCOL_ERROR", -107},
    {"ERR_ADDRESS_UNREACHABLE", -109},
    {"ERR_CONNECTION_TIMED_OUT", -118},
    {"ERR_PROXY_CONNECTION_FAILED", -130},
    {"ERR_CERT_COMMON_NAME_INVALID", -200},
    {"ERR_CERT_DATE_INVALID", -201},
    {"ERR_CERT_AUTHORITY_INVALID", -202},
    {"ERR_INVALID_URL", -300},
    {"ERR_UNKNOWN_URL_SCHEME", -302},
    {"ERR_TOO_MANY_REDIRECTS", -310},
    {"ERR_UNSAFE_PORT", -312},
    {"ERR_EMPTY_RESPONSE", -324},
    {"ERR_HTTP_RESPONSE_CODE_FAILURE", -379},
};

// The page names no character set, so the text is kept to ASCII.
std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    while (!text.empty()) {
        const char32_t c = base::TakeCharacter(text);
        // '<' becomes a reference to character number 60, and é one to 233. '~' is the last
        // printable ASCII character.
        if (c > U'~' || std::u32string_view(U"<>&\"'").find(c) != std::u32string_view::npos)
            escaped += base::Format("&#%u;", static_cast<unsigned>(c));
        else
            escaped += static_cast<char>(c);
    }
    return escaped;
}

} // namespace

LoadError ParseLoadError(std::string_view text) {
    constexpr std::string_view kPrefix = "net::";
    if (text.starts_with(kPrefix))
        text.remove_prefix(kPrefix.size());
    // "net::ERR_TIMED_OUT" gives -7. A name missing from the table is still kept, so
    // "net::ERR_OTHER" gives -2 with ERR_OTHER.
    const auto* known = std::ranges::find(kErrors, text, &KnownError::name);
    return {known == std::end(kErrors) ? kLoadFailed : known->code, std::string(text)};
}

std::string ErrorPageUrl(std::string_view failedUrl, const LoadError& error) {
    const std::string page = R"(<html><body bgcolor="white"><h2>Failed to load URL )" + EscapeHtml(failedUrl) +
                             " with error " + EscapeHtml(error.name) + " (" + std::to_string(error.code) +
                             ").</h2></body></html>";
    // Base64 may contain '+', '/' and '=', which have meanings of their own in an address. It also
    // hides the '#' of the numeric references, which would otherwise begin the fragment.
    return "data:text/html;base64," + base::UrlEncode(CommonUtil::Base64Encode(page));
}

} // namespace engine
