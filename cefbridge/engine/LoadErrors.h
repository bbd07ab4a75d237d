// A failed load as a number, and as the page that takes its place. No Win32; any thread.
#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr int kLoadFailed = -2;
inline constexpr int kLoadAborted = -3;

struct LoadError {
    int code = kLoadFailed;
    // Such as "ERR_CONNECTION_REFUSED".
    std::string name = "ERR_FAILED";
};

// From the browser's "net::ERR_…". A name that is not known keeps the code of a plain failure.
LoadError ParseLoadError(std::string_view text);

std::string ErrorPageUrl(std::string_view failedUrl, const LoadError& error);

} // namespace engine
